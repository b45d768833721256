// An image that is uploaded to the current render device on first draw (so headless runs never decode it).
#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;

class Texture {
public:
    // Decoded from the file (PNG via SDL2_image) when first drawn.
    static std::shared_ptr<Texture> FromFile(std::string path);
    // Takes ownership of the surface. Kept, it can be updated in place and uploaded again to a later device;
    // otherwise it is freed after the first upload (labels: no second copy in memory) and Get on another
    // device returns nullptr.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, bool keepAfterUpload = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The SDL texture on this device, uploading first if needed; nullptr when the file cannot be read.
    SDL_Texture* Get(RenderDevice& device);
    // Starts decoding the file on a worker thread (at most two at a time, in the order asked), so the first
    // Get only uploads. Does nothing for a surface texture or one already decoded.
    void DecodeAhead();
    // Decoded and waiting to upload (Get would not wait), or already uploaded somewhere.
    bool ReadyToUpload() const;
    bool uploaded() const { return texture_ != nullptr && !staging_; }
    // A decode is running (or done and not yet taken) on a worker.
    bool decoding() const { return pending_.valid(); }
    bool failed() const { return failed_; }
    // Uploads up to `rows` more rows of a decoded file (never waits for the decode); true once it is all on
    // the device. A page goes up over a few frames this way instead of stalling one; a Get meanwhile
    // finishes it at once.
    bool UploadSome(RenderDevice& device, int rows);
    // A file image some hidden graphic will show soon (under a full-screen backdrop): decode it on a worker
    // now, so it is ready when it shows. Counts as a use.
    void Prefetch();
    // A file image not drawn (nor prefetched) for more than `seconds` gives its pixels back; the next draw
    // decodes the file again. True when it was released.
    bool ReleaseIfIdle(double seconds);
    // Bytes of pixels held now (on a device, decoded and waiting, or a kept surface).
    size_t residentBytes() const;
    // The clock uses are stamped with (seconds): the renderer sets it to the game's unscaled time each frame
    // it draws or checks, so a scripted run's waits count as a window's seconds do.
    static void SetClock(double seconds) { clock_ = seconds; }

    // Pixel size; known once loaded (0 before for a file that was never drawn).
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    // Changes whenever the pixels on the device may have (an upload, an update in place); 0 before any.
    uint64_t version() const { return version_; }

    // Replaces part of the pixels (glyph pages grow this way); the surface must be ARGB8888.
    SDL_Surface* surface() const { return surface_; }
    void MarkDirty(int x, int y, int w, int h);

private:
    Texture() = default;
    bool DecodeIntoTexture(RenderDevice& device);
    void Release();
    std::string path_;
    SDL_Surface* surface_ = nullptr;
    bool keepSurface_ = false;
    bool failed_ = false;
    SDL_Texture* texture_ = nullptr;
    uint64_t deviceSerial_ = 0;
    int width_ = 0, height_ = 0;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
    std::shared_future<SDL_Surface*> pending_;  // a decode running on a worker
    SDL_Surface* staging_ = nullptr;            // decoded rows still going up to texture_
    int stagedRows_ = 0;
    double lastUse_ = 0;
    uint64_t version_ = 0;
    void Changed() { version_ = ++lastVersion_; }
    static inline double clock_ = 0;
    static inline uint64_t lastVersion_ = 0;
};

}  // namespace engine
