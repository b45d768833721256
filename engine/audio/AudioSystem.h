// The audio output: SDL2_mixer channels, or a null backend for headless runs that reports a clip as playing
// for its length. Pausing never closes the device (closing blocks for tens of milliseconds).
#pragma once
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

class AudioSystem {
public:
    enum class Backend { Null, Mixer };

    static AudioSystem& Instance();

    // Opens the mixer once; stays on the null backend (logged) when no audio device is there.
    bool OpenMixer();
    Backend backend() const { return backend_; }

    // Voices are handles (> 0); 0 means nothing was started.
    int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    void Stop(int voice);
    bool IsPlaying(int voice) const;
    void SetVolume(int voice, float volume);
    void StopAll();

    // App pause and resume: everything holds its place.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // At exit only.
    void Shutdown();

private:
    AudioSystem() = default;
    struct Voice {
        int id = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        double start = 0;  // null backend: unscaled time it started
        int channel = -1;  // mixer backend
    };
    double Now() const;
    Voice* Find(int id);
    const Voice* Find(int id) const;

    Backend backend_ = Backend::Null;
    std::vector<Voice> voices_;
    std::vector<int> channelOwner_;
    int nextId_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0, pausedTotal_ = 0;
};

}  // namespace engine
