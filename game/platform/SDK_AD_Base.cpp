// Handing a video result over to the main thread.
#include "game/platform/SDK_AD_Base.h"

#include "engine/core/Log.h"
#include "game/platform/AndroidAgent.h"
#include "game/platform/IAdResultReceiver.h"
#include "game/platform/SDK_AD_Manager.h"

namespace game {

void SDK_AD_Base::VideoAdDone(bool, bool) {
    // The flags are read now, while they still belong to this result: read when the task runs, a second
    // result arriving in the same frame would overwrite the first one's.
    bool watched = bSuccessfulView;
    bool clicked = bCallToActionClicked;
    AndroidAgent::PostTask([watched, clicked] {
        IAdResultReceiver* scene = SDK_AD_Manager::Inst().GameScene();
        if (!scene) {
            engine::Log::Error("SDK_AD_MANAGER: no game scene to take the video result");
            return;
        }
        scene->VideoAdDone(watched, clicked);
    });
}

}  // namespace game
