// Lazy texture upload, per render device.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromFile(std::string path) {
    std::shared_ptr<Texture> t(new Texture());
    t->path_ = std::move(path);
    return t;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, bool keepAfterUpload) {
    std::shared_ptr<Texture> t(new Texture());
    t->surface_ = surface;
    t->keepSurface_ = keepAfterUpload;
    if (surface) {
        t->width_ = surface->w;
        t->height_ = surface->h;
    }
    return t;
}

Texture::~Texture() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::Release() {
    if (texture_ && RenderDevice::IsAlive(deviceSerial_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    deviceSerial_ = 0;
}

void Texture::MarkDirty(int x, int y, int w, int h) {
    if (!texture_) return;
    if (dirtyX1_ <= dirtyX0_) {
        dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x + w, dirtyY1_ = y + h;
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, x);
    dirtyY0_ = std::min(dirtyY0_, y);
    dirtyX1_ = std::max(dirtyX1_, x + w);
    dirtyY1_ = std::max(dirtyY1_, y + h);
}

SDL_Texture* Texture::Get(RenderDevice& device) {
    if (texture_ && deviceSerial_ == device.serial()) {
        if (dirtyX1_ > dirtyX0_ && surface_) {
            SDL_Rect r{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
            const uint8_t* px = static_cast<const uint8_t*>(surface_->pixels) + r.y * surface_->pitch + r.x * 4;
            SDL_UpdateTexture(texture_, &r, px, surface_->pitch);
            dirtyX0_ = dirtyX1_ = 0;
        }
        return texture_;
    }
    Release();
    if (failed_) return nullptr;
    SDL_Surface* src = surface_;
    if (!src && path_.empty()) return nullptr;  // a one-upload surface already went to another device
    if (!src) {
        src = IMG_Load(path_.c_str());
        if (!src) {
            Log::Errorf("render: cannot load image {}: {}", path_, IMG_GetError());
            failed_ = true;
            return nullptr;
        }
    }
    width_ = src->w;
    height_ = src->h;
    texture_ = SDL_CreateTextureFromSurface(device.sdl(), src);
    if (src != surface_) SDL_FreeSurface(src);  // pages are not kept in memory twice
    else if (!keepSurface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    if (!texture_) {
        Log::Errorf("render: texture upload failed: {}", SDL_GetError());
        failed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    deviceSerial_ = device.serial();
    dirtyX0_ = dirtyX1_ = 0;
    return texture_;
}

}  // namespace engine
