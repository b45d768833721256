// Reference resolution of a root canvas.
#include "engine/ui/CanvasScaler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiJson.h"

namespace engine {

LK_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Read(const Json& f, TemplateContext&) {
    if (f.contains("referenceResolution")) referenceResolution = uijson::ReadVec2(f["referenceResolution"], referenceResolution);
}

}  // namespace engine
