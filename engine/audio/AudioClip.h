// A sound (WAV or OGG) by name; decoded into memory when the mixer first plays it.
#pragma once
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // Clips listed in <resource root>/Audio/Audio.json: {"clips":[{"name","file","seconds","loop"}]}; nullptr
    // (no log line) when the name is not listed. Read once per resource root.
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    // Reads Audio.json again on the next lookup (tests that write their own).
    static void Reload();
    static std::vector<std::string> Names();
    // A clip from a file (length read from a WAV header; pass it for OGG files).
    static std::shared_ptr<AudioClip> FromFile(std::string name, std::string path, float seconds = -1, bool loop = false);
    ~AudioClip();

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Length in seconds (0 when unknown).
    float seconds() const { return seconds_; }
    // Whether the content says this clip is meant to loop (music).
    bool loopHint() const { return loop_; }

    // The decoded sound for the mixer (loads on first call; nullptr when it cannot be read).
    Mix_Chunk* chunk();

private:
    AudioClip() = default;
    std::string name_, path_;
    float seconds_ = 0;
    bool loop_ = false;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
