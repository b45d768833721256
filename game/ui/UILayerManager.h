// Places windows under the layer parents of a UI camera set.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ui/UICameraData.h"
#include "game/ui/UIType.h"

namespace game {

class UIWindowBase;

class UILayerManager : public engine::Behaviour {
public:
    std::vector<UICameraData> UICameraList;

    // Moves the window under its layer of the camera set `cameraKey` (or of its own key when empty).
    void SetLayer(UIWindowBase* ui, const std::string& cameraKey = "");
    // Empty key: the first set. Throws when there is no such set.
    UICameraData& GetUICameraDataByKey(const std::string& cameraKey);
    // Logs every missing piece of every camera set.
    void CheckCameraList() const;

    static engine::GameObject* LayerParent(const UICameraData& data, UIType type);

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void Start() override { CheckCameraList(); }
};

}  // namespace game
