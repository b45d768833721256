// The floor for bench/startup.sh: a bare SDL program that opens the same window and renderer as the game
// (or a software renderer on a surface), optionally loads the same atlas pages, the CJK font at three sizes
// and the audio device, presents one frame, prints when, and then idles until the time is up.
//
//   lk-floor [--software] [--pages DIR] [--font FILE] [--audio] [--hold SECONDS]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    bool software = false, audio = false;
    std::string pages, font;
    double hold = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--software") software = true;
        else if (a == "--audio") audio = true;
        else if (a == "--pages" && i + 1 < argc) pages = argv[++i];
        else if (a == "--font" && i + 1 < argc) font = argv[++i];
        else if (a == "--hold" && i + 1 < argc) hold = std::atof(argv[++i]);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;
    if (software) {
        SDL_Init(0);
        target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    } else {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "no video: %s\n", SDL_GetError());
            return 1;
        }
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) return 1;
    std::vector<SDL_Texture*> textures;
    if (!pages.empty()) {
        IMG_Init(IMG_INIT_PNG);
        for (int i = 0;; ++i) {
            std::string path = pages + "/Image_" + std::to_string(i) + ".png";
            SDL_Surface* s = IMG_Load(path.c_str());
            if (!s) break;
            textures.push_back(SDL_CreateTextureFromSurface(renderer, s));
            SDL_FreeSurface(s);
        }
    }
    std::vector<TTF_Font*> fonts;
    if (!font.empty()) {
        TTF_Init();
        for (int size : {16, 20, 24}) fonts.push_back(TTF_OpenFont(font.c_str(), size));
    }
    if (audio) {
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    }
    SDL_SetRenderDrawColor(renderer, 246, 227, 191, 255);
    SDL_RenderClear(renderer);
    for (SDL_Texture* t : textures) SDL_RenderCopy(renderer, t, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("first frame presented at monotonic %.3f ms\n", ts.tv_sec * 1e3 + ts.tv_nsec / 1e6);
    std::fflush(stdout);
    // Idle as a static screen should: wait for events, draw nothing.
    Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(hold * 1000);
    while (SDL_GetTicks64() < until) {
        SDL_Event e;
        if (window ? SDL_WaitEventTimeout(&e, 100) : (SDL_Delay(100), 0))
            if (e.type == SDL_QUIT) break;
    }
    return 0;
}
