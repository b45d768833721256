// Plain SDL issuing a recorded draw list on the same renderer and textures: the floor the engine's frame is
// measured against. Flushing or presenting is the caller's.
#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/Painter.h"

namespace lkbench {

inline void Replay(SDL_Renderer* r, const std::vector<engine::Painter::Issued>& issued, bool clear = true) {
    if (clear) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    SDL_Rect clip{0, 0, 0, 0};
    for (const auto& d : issued) {
        if (!SDL_RectEquals(&clip, &d.clip)) {
            clip = d.clip;
            SDL_RenderSetClipRect(r, &clip);
        }
        if (!d.texture) {
            SDL_SetRenderDrawBlendMode(r, d.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, d.color.R8(), d.color.G8(), d.color.B8(), d.color.A8());
            SDL_RenderFillRectF(r, &d.dst);
            continue;
        }
        SDL_SetTextureColorMod(d.texture, d.color.R8(), d.color.G8(), d.color.B8());
        SDL_SetTextureAlphaMod(d.texture, d.color.A8());
        if (d.rotated)
            SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.angle, nullptr, d.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        else
            SDL_RenderCopyF(r, d.texture, &d.src, &d.dst);
    }
}

}  // namespace lkbench
