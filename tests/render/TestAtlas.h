// Writes a tiny atlas (one PNG page + JSON index) into a temp folder for render tests.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lktest {

// Page 64x32: "red" (0,0,16,16), "green" (16,0,16,16), "frame" (32,0,32,32) = blue border 8 px around white,
// nine-slice border 8 on every side; "quad" (0,16,32,16): left half yellow, right half magenta.
inline std::string WriteTestAtlas(const std::string& name = "Image") {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("lk_atlas_" + std::to_string(::getpid()));
    fs::path dir = root / name;
    fs::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect rr{x, y, w, h};
        SDL_FillRect(s, &rr, SDL_MapRGBA(s->format, r, g, b, 255));
    };
    fill(0, 0, 16, 16, 255, 0, 0);
    fill(16, 0, 16, 16, 0, 255, 0);
    fill(32, 0, 32, 32, 0, 0, 255);
    fill(40, 8, 16, 16, 255, 255, 255);
    fill(0, 16, 16, 16, 255, 255, 0);
    fill(16, 16, 16, 16, 255, 0, 255);
    IMG_SavePNG(s, (dir / (name + "_0.png")).string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(dir / (name + ".json")) << R"({"pages":[")" << name << R"(_0.png"],"sprites":{
      "red":{"page":0,"x":0,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0]},
      "green":{"page":0,"x":16,"y":0,"w":16,"h":16},
      "frame":{"page":0,"x":32,"y":0,"w":32,"h":32,"border":[8,8,8,8]},
      "quad":{"page":0,"x":0,"y":16,"w":32,"h":16}}})";
    return root.string();
}

}  // namespace lktest
