// Audio source playback through the audio system's voices.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiJson.h"

namespace engine {

// Holds one clip and at most one voice handle from the audio system, with 0 meaning no voice. Play
// replaces the handle, volume and mute changes are forwarded to it, and disabling, destroying or
// changing the clip all release it through Stop.
LK_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() { Stop(); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) AudioSystem::Instance().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::setMute(bool m) {
    mute_ = m;
    if (voice_) AudioSystem::Instance().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    // Without this the old voice would play on with no handle left to stop it.
    Stop();
    if (!clip_) return;
    // The loop flag is read only here, so changing it later takes effect at the next Play.
    voice_ = AudioSystem::Instance().Play(clip_, EffectiveVolume(), loop);
}

void AudioSource::Stop() {
    if (voice_) AudioSystem::Instance().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && AudioSystem::Instance().IsPlaying(voice_); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Read(const Json& f, TemplateContext&) {
    if (f.contains("clip") && f["clip"].is_string()) clip_ = AudioClip::Find(f["clip"].get<std::string>());
    if (f.contains("volume")) volume_ = std::clamp(f["volume"].get<float>(), 0.0f, 1.0f);
    uijson::Get(f, "loop", loop);
    uijson::Get(f, "mute", mute_);
    uijson::Get(f, "playOnAwake", playOnAwake);
}

}  // namespace engine
