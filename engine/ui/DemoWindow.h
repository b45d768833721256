// The widget demo (lantern-kitchen --demo-ui): wires the demo template's buttons, toggles, text box and
// 100-row recycling list to a status line, so every widget can be seen and tried before the game's screens.
//
// Template fields: "status" (path of a Text), "buttons", "toggles" (lists of paths), "input" (path of an
// InputField), "close" (path of a Button that quits), "list" (path of a LoopList), "rowCount",
// "rowFormat" (text with {0} for the row number), "row" (the row object, in template form; its child
// "Label" carries the row's Text).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;
class LoopList;
class Template;

class DemoWindow : public Behaviour {
public:
    int rowCount = 100;
    std::string rowFormat = "Row {0}";

    void SetStatus(const std::string& text);
    std::string RowText(int index) const;
    const std::string& lastStatus() const { return lastStatus_; }

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Start() override;

private:
    GameObject* ProvideRow(LoopList& list, int index);

    Ref<Text> status_;
    Ref<LoopList> list_;
    std::shared_ptr<Template> row_;
    std::vector<Ref<GameObject>> pool_;
    std::string lastStatus_;
};

}  // namespace engine
