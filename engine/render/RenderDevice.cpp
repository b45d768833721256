// SDL renderer creation for the window and software backends, frame readback and PNG screenshots.
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CopyCache.h"
#include "engine/render/PngDecode.h"

namespace engine {
namespace {
uint64_t g_nextSerial = 1;

// The live devices. Never destroyed: textures held by static caches (atlases, glyph pages) are released
// during exit, after any ordinary static would be gone, and must still be able to ask whether their
// device lives.
std::vector<RenderDevice*>& Devices() {
    static auto* devices = new std::vector<RenderDevice*>();
    return *devices;
}

void EnsureImageLib() {
    static bool done = false;
    if (done) return;
    done = true;
    IMG_Init(IMG_INIT_PNG);
}
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateSoftware(int width, int height) {
    EnsureImageLib();
    std::unique_ptr<RenderDevice> d(new RenderDevice());
    d->kind_ = Kind::Software;
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->surface_) {
        Log::Errorf("render: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) {
        Log::Errorf("render: software renderer failed: {}", SDL_GetError());
        return nullptr;
    }
    d->Finish();
    return d;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindow(const std::string& title, int width, int height) {
    EnsureImageLib();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Errorf("render: no video: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderDevice> d(new RenderDevice());
    d->kind_ = Kind::Window;
    d->waitsForImages_ = false;
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::Errorf("render: cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // No driver name: SDL picks the best one and keeps batching on.
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, 0);
    if (!d->renderer_) {
        Log::Errorf("render: cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    d->Finish();
    return d;
}

void RenderDevice::Finish() {
    serial_ = g_nextSerial++;
    Devices().push_back(this);
    setReadyCopies(true);
}

void RenderDevice::setReadyCopies(bool on) {
    copies_.reset();
    if (!on) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE))
        copies_ = std::make_unique<CopyCache>(renderer_);
}

RenderDevice::~RenderDevice() {
    std::erase(Devices(), this);
    copies_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

RenderDevice* RenderDevice::Current() { return Devices().empty() ? nullptr : Devices().back(); }

bool RenderDevice::IsAlive(uint64_t serial) {
    const auto& devices = Devices();
    return std::any_of(devices.begin(), devices.end(),
                       [serial](RenderDevice* d) { return d->serial_ == serial; });
}

int RenderDevice::width() const {
    int w = 0, h = 0;
    // Asks the renderer, not the window, because on a high-DPI display the window size is not in
    // pixels.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderDevice::Clear(Color c) {
    // The clip, blend mode and colour set here stay on the renderer for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_RenderClear(renderer_);
}

// A software device has no screen to show; the flush runs the queued draws into surface_.
void RenderDevice::Present() {
    if (kind_ == Kind::Window)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

SDL_Surface* RenderDevice::ReadPixels() const {
    SDL_RenderFlush(renderer_);
    int w = width(), h = height();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Log::Errorf("render: read pixels failed: {}", SDL_GetError());
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool RenderDevice::SavePng(const std::string& path) const {
    // The software device's own pixels are written as they are; a window's are read back once.
    SDL_Surface* s = nullptr;
    // Only CreateSoftware sets surface_, so it tells the two kinds apart.
    if (surface_) {
        SDL_RenderFlush(renderer_);
    } else {
        s = ReadPixels();
        if (!s) return false;
    }
    // s is a copy to free on every path below; surface_ stays with the device.
    SDL_Surface* picture = s ? s : surface_;
    // Through our own FILE so that the flush and close are checked: a full disk fails there, after the
    // encoder has already said it wrote everything.
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) {
        Log::Errorf("render: cannot write {}: {}", path, std::strerror(errno));
        if (s) SDL_FreeSurface(s);
        return false;
    }
    std::string why;
    // The flag must match the pixel order: ReadPixels returns RGBA32, the software surface is
    // ARGB8888.
    bool ok = EncodePng(fp, picture, /*rgba=*/s != nullptr, why);
    if (ok && (std::fflush(fp) != 0 || std::ferror(fp))) {
        ok = false;
        why = std::strerror(errno);
    }
    // Closes the file even after a failure, but keeps the first error's reason.
    if (std::fclose(fp) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (s) SDL_FreeSurface(s);
    if (!ok) {
        Log::Errorf("render: cannot write {}: {}", path, why);
        // Leave no half-written picture behind (but never remove a device such as /dev/full).
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    }
    return ok;
}

}  // namespace engine
