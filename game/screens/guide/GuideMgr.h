// Runs the tutorials: starts steps, highlights what they point at, ends them on a press, skips.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/screens/guide/GuideMessage.h"

namespace engine {
class GameObject;
}

namespace game {

class Guide;
class PanelGuide;
struct GuideItem;

class GuideMgr {
public:
    // Created on first use and bound to the guide model.
    static GuideMgr& Inst();
    // Drops the instance (a new game in the same process, tests).
    static void Reset();

    static constexpr const char* kLevel = "Level";
    // The scene path lookup the steps use: a full scene path, or a path inside a shown window named by its
    // first part ("PanelMenu/Panel/Close").
    static engine::GameObject* FindPath(const std::string& path);

    int lastIndex = -1;
    // The step started last in each tutorial (the floor's hooks ask by tutorial).
    std::map<std::string, int> lastIndexOf;
    bool isGuiding = false;
    std::vector<std::shared_ptr<GuideMessage>> guideMessages;

    int CurIndex() const { return lastIndex; }
    int CurIndexOf(const std::string& id) const {
        auto it = lastIndexOf.find(id);
        return it == lastIndexOf.end() ? -1 : it->second;
    }
    // Starts step `index` of tutorial `id`; `action` runs when the step ends, unless the step has its own.
    void OnGuide(const std::string& id, int index, std::function<void()> action = {},
                 std::function<void()> start = {});
    void OnGuide(const std::string& id, std::function<void()> action) { OnGuide(id, 0, std::move(action)); }
    // The player pressed the screen or a highlighted control: ends the first active step. A press on the
    // screen while the hint types only completes the text; a pressed control has done its work already, so
    // the step ends with it.
    void OnScreenClick(bool fromControl = false);
    // Ends the tutorial at once.
    void Skip();

    // The step's record, or none for an unknown tutorial or index.
    const GuideItem* Item(const std::string& id, int index) const;
    GuideMessage* Current() const { return guideMessages.empty() ? nullptr : guideMessages.front().get(); }
    // The control the current step wants pressed: the forced path, empty when a press anywhere will do.
    std::string CurrentTarget() const;
    PanelGuide* panel() const;

private:
    Guide* model() const;
    std::function<void()> EndActionFor(const std::string& id, int index, std::function<void()> given);
    void StartHighlight(std::shared_ptr<GuideMessage> msg, const GuideItem& item);
    engine::Routine Highlight(std::shared_ptr<GuideMessage> msg, GuideItem item, int generation);
    void HighlightObject(GuideMessage& msg, engine::GameObject* obj, bool forced);
    void ResetMessage(GuideMessage& msg, bool hideTemp);
    void Remove(GuideMessage* msg);
    void Finish(const std::string& id);
};

}  // namespace game
