// Plays one clip at a time on its object: volume, loop, mute; stops when disabled or destroyed.
//
// Template fields: "clip" (name in Audio.json), "volume" (0-1, default 1), "loop", "mute",
// "playOnAwake" (bools, default false).
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void setVolume(float v);
    bool mute() const { return mute_; }
    void setMute(bool m);
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const;

    void Read(const Json& fields, TemplateContext& ctx) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute_ ? 0 : volume_; }
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
};

}  // namespace engine
