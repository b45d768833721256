// The clip library (Audio.json) and lazy decoding.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
// Keeps one shared table of named clips read from Audio.json and leaves loading their mixer
// samples until they are needed. Find and Names go through LoadLibrary, which rereads the list
// after Reload or a change of resource root and otherwise returns at once. The chunk method caches
// either the loaded samples or the failure, and the destructor frees the samples.
struct Library {
    std::filesystem::path root;  // the resource root the clips were read from
    bool loaded = false;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
};
Library& Lib() {
    static Library lib;
    return lib;
}

// Divides the data size by bytes per sample frame and by rate: 16-bit stereo has 4-byte frames, so
// 176400 bytes at 44100 Hz last 1 second. Gives 0 when the file cannot be loaded.
float WavSeconds(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    return frame > 0 && spec.freq > 0 ? static_cast<float>(len) / frame / spec.freq : 0;
}

void LoadLibrary() {
    Library& lib = Lib();
    if (lib.loaded && lib.root == Resources::Root()) return;
    // Set before reading, so a missing or malformed list is not parsed again on every lookup.
    lib.loaded = true;
    lib.root = Resources::Root();
    // This drops only the library's references; a clip still held elsewhere stays alive.
    lib.clips.clear();
    std::filesystem::path dir = lib.root / "Audio";
    std::ifstream in(dir / "Audio.json", std::ios::binary);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        Json j = Json::parse(ss.str());
        for (auto& c : j.value("clips", Json::array())) {
            std::string name = c.value("name", std::string());
            std::string file = c.value("file", std::string());
            if (name.empty() || file.empty()) continue;
            // A repeated name replaces the earlier entry. The default of -1 asks FromFile to
            // measure the length.
            lib.clips[name] = AudioClip::FromFile(name, (dir / file).string(), c.value("seconds", -1.0f), c.value("loop", false));
        }
    } catch (const std::exception& e) {
        Log::Errorf("audio: Audio.json: {}", e.what());
    }
}
}  // namespace

void AudioClip::Reload() { Lib().loaded = false; }

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
    LoadLibrary();
    auto it = Lib().clips.find(name);
    return it == Lib().clips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClip::Names() {
    LoadLibrary();
    std::vector<std::string> out;
    for (auto& [k, v] : Lib().clips) out.push_back(k);
    return out;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string path, float seconds, bool loop) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name_ = std::move(name);
    c->path_ = std::move(path);
    c->loop_ = loop;
    c->seconds_ = seconds >= 0 ? seconds : 0;
    // Only a lower-case .wav ending is measured here; other files of unknown length stay at 0
    // until chunk() loads them.
    if (seconds < 0 && c->path_.size() > 4 && c->path_.substr(c->path_.size() - 4) == ".wav") c->seconds_ = WavSeconds(c->path_);
    return c;
}

AudioClip::~AudioClip() {
    // Safe after the mixer closed too: then it only frees the samples.
    if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() {
    // A failed load is remembered, so it is neither retried nor logged again.
    if (chunk_ || failed_) return chunk_;
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) {
        failed_ = true;
        Log::Errorf("audio: cannot load {}: {}", path_, Mix_GetError());
        return nullptr;
    }
    if (seconds_ <= 0) {
        int freq = 0, channels = 0;
        Uint16 fmt = 0;
        if (Mix_QuerySpec(&freq, &fmt, &channels) && freq > 0)
            seconds_ = static_cast<float>(chunk_->alen) / (SDL_AUDIO_BITSIZE(fmt) / 8 * channels) / freq;
    }
    return chunk_;
}

}  // namespace engine
