// Lazy texture upload, per render device.
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <semaphore>

#include "engine/core/Log.h"
#include "engine/render/PngDecode.h"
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
    if (staging_) SDL_FreeSurface(staging_);
    if (pending_.valid())
        if (SDL_Surface* s = pending_.get()) SDL_FreeSurface(s);
}

namespace {
// Two pages decode at once: enough to have the launch screen's pages early, and each page in flight
// holds one 16 MB buffer.
std::counting_semaphore<2> g_decodeSlots(2);

SDL_Surface* DecodeFile(const std::string& path) {
    std::string error;
    if (SDL_Surface* s = DecodePngArgb(path, error)) return s;
    // Not a PNG libpng reads: SDL_image knows more formats.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}
}  // namespace

void Texture::DecodeAhead() {
    if (path_.empty() || surface_ || texture_ || pending_.valid() || failed_) return;
    std::string path = path_;
    pending_ = std::async(std::launch::async, [path] {
                   g_decodeSlots.acquire();
                   SDL_Surface* s = DecodeFile(path);
                   g_decodeSlots.release();
                   return s;
               }).share();
}

void Texture::Prefetch() {
    lastUse_ = clock_;
    if (!texture_ && !staging_) DecodeAhead();
}

bool Texture::ReleaseIfIdle(double seconds) {
    // Only file images can come back; a decode still running is left to finish.
    if (path_.empty() || pending_.valid() || clock_ - lastUse_ <= seconds) return false;
    if (!texture_ && !staging_) return false;
    Release();
    if (staging_) SDL_FreeSurface(staging_);
    staging_ = nullptr;
    stagedRows_ = 0;
    return true;
}

size_t Texture::residentBytes() const {
    size_t px = 0;
    if (texture_ || staging_) px += static_cast<size_t>(width_) * height_;
    if (surface_) px += static_cast<size_t>(surface_->w) * surface_->h;
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        if (SDL_Surface* s = pending_.get()) px += static_cast<size_t>(s->w) * s->h;
    return px * 4;
}

bool Texture::ReadyToUpload() const {
    if (texture_ || surface_ || failed_) return true;
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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

bool Texture::DecodeIntoTexture(RenderDevice& device) {
    // The software renderer keeps a texture as plain pixels: decode straight into them.
    SDL_Texture* t = nullptr;
    void* locked = nullptr;
    std::string error;
    bool ok = DecodePngInto(
        path_,
        [&](int w, int h, int& pitch) -> uint8_t* {
            t = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!t || SDL_LockTexture(t, nullptr, &locked, &pitch) != 0) return nullptr;
            width_ = w;
            height_ = h;
            return static_cast<uint8_t*>(locked);
        },
        error);
    if (locked) SDL_UnlockTexture(t);
    if (!ok) {
        if (t) SDL_DestroyTexture(t);
        return false;  // the general path tries SDL_image
    }
    texture_ = t;
    Changed();
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    deviceSerial_ = device.serial();
    dirtyX0_ = dirtyX1_ = 0;
    return true;
}

bool Texture::UploadSome(RenderDevice& device, int rows) {
    if (uploaded() && deviceSerial_ == device.serial()) return true;
    if (!staging_) {
        if (texture_ || surface_ || failed_ || !pending_.valid()) {
            Get(device);
            return true;
        }
        if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        staging_ = pending_.get();
        pending_ = {};
        stagedRows_ = 0;
        if (!staging_) {
            Log::Errorf("render: cannot load image {}", path_);
            failed_ = true;
            return true;
        }
        Release();
        width_ = staging_->w;
        height_ = staging_->h;
        texture_ = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_,
                                     height_);
        if (!texture_) {
            Log::Errorf("render: texture upload failed: {}", SDL_GetError());
            SDL_FreeSurface(staging_);
            staging_ = nullptr;
            failed_ = true;
            return true;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        deviceSerial_ = device.serial();
    }
    if (deviceSerial_ != device.serial()) {
        // Another device came meanwhile: start the staged rows again there.
        Release();
        SDL_Surface* s = staging_;
        staging_ = nullptr;
        surface_ = s;
        keepSurface_ = false;
        Get(device);
        return true;
    }
    int n = std::min(rows, staging_->h - stagedRows_);
    SDL_Rect band{0, stagedRows_, staging_->w, n};
    SDL_UpdateTexture(texture_, &band, static_cast<const uint8_t*>(staging_->pixels) + stagedRows_ * staging_->pitch,
                      staging_->pitch);
    Changed();
    stagedRows_ += n;
    if (stagedRows_ < staging_->h) return false;
    SDL_FreeSurface(staging_);  // pages are not kept in memory twice
    staging_ = nullptr;
    return true;
}

SDL_Texture* Texture::Get(RenderDevice& device) {
    lastUse_ = clock_;
    // A page half way up: the rest now, since something draws from it.
    if (staging_)
        while (!UploadSome(device, 1 << 20)) {
        }
    if (texture_ && deviceSerial_ == device.serial()) {
        if (dirtyX1_ > dirtyX0_ && surface_) {
            SDL_Rect r{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
            const uint8_t* px =
                static_cast<const uint8_t*>(surface_->pixels) + r.y * surface_->pitch + r.x * 4;
            SDL_UpdateTexture(texture_, &r, px, surface_->pitch);
            Changed();
            dirtyX0_ = dirtyX1_ = 0;
        }
        return texture_;
    }
    Release();
    if (failed_) return nullptr;
    SDL_Surface* src = surface_;
    if (!src && path_.empty()) return nullptr;  // a one-upload surface already went to another device
    // A window does not wait for a file to decode: it shows once the worker is done.
    if (!src && !device.waitsForImages() && !ReadyToUpload()) {
        DecodeAhead();
        return nullptr;
    }
    if (!src && !pending_.valid() && device.kind() == RenderDevice::Kind::Software && DecodeIntoTexture(device))
        return texture_;
    if (!src) {
        if (pending_.valid()) {
            src = pending_.get();  // waits only when the worker has not finished yet
            pending_ = {};
        } else {
            src = DecodeFile(path_);
        }
        if (!src) {
            Log::Errorf("render: cannot load image {}", path_);
            failed_ = true;
            return nullptr;
        }
    }
    width_ = src->w;
    height_ = src->h;
    texture_ = SDL_CreateTextureFromSurface(device.sdl(), src);
    Changed();
    if (src != surface_)
        SDL_FreeSurface(src);  // pages are not kept in memory twice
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
    // Art is drawn for the 1080-wide canvas and shown smaller: filter it. Labels and glyphs are rendered at
    // their screen size and stay sharp.
    if (!path_.empty()) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    deviceSerial_ = device.serial();
    dirtyX0_ = dirtyX1_ = 0;
    return texture_;
}

}  // namespace engine
