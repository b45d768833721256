// The SDL renderer behind a frame: a resizable window, or a software renderer on a surface (no display
// needed).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class CopyCache;

class RenderDevice {
public:
    enum class Kind { Software, Window };

    // Deterministic CPU rendering into a surface of the given pixel size; needs no SDL video driver.
    static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);
    // A resizable window; nullptr (logged) when no display is available.
    static std::unique_ptr<RenderDevice> CreateWindow(const std::string& title, int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The device that draws this frame (the most recently created one that is still alive).
    static RenderDevice* Current();
    // Textures remember which device they were uploaded to; a dead device's textures are never touched again.
    static bool IsAlive(uint64_t serial);

    Kind kind() const { return kind_; }
    // A software surface (screenshots, tests) waits for an image the first time it is drawn; a window does not
    // stall its frame: the image is decoded on a worker and shows a frame or two later. Set it on a window
    // before drawing a frame that must be complete (a screenshot).
    bool waitsForImages() const { return waitsForImages_; }
    void setWaitsForImages(bool on) { waitsForImages_ = on; }
    uint64_t serial() const { return serial_; }
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // Ready-scaled copies, on SDL's software renderer only (a GPU scales and tints for free); else nullptr.
    CopyCache* copyCache() const { return copies_.get(); }
    // On by default where the renderer is SDL's software one; off lets a bench or test draw without them.
    void setReadyCopies(bool on);
    // Output size in pixels (the window's drawable size, or the surface size).
    int width() const;
    int height() const;

    void Clear(Color color);
    void Present();

    // Copies the current frame into a new RGBA surface (caller frees it).
    SDL_Surface* ReadPixels() const;
    // Writes the current frame as PNG. Slow (0.1-0.9 s): call it after the frame loop, never inside it.
    bool SavePng(const std::string& path) const;

private:
    RenderDevice() = default;
    void Finish();
    Kind kind_ = Kind::Software;
    bool waitsForImages_ = true;
    uint64_t serial_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<CopyCache> copies_;
};

}  // namespace engine
