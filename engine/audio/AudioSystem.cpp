// Voice bookkeeping for the mixer and null backends.
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Hands out integer voice ids and ties each to an SDL_mixer channel, or just to a start time on
// the null backend. The mixer reuses channels, so channelOwner_ records which voice last took each
// one, and Stop, IsPlaying and SetVolume touch a channel only while the id still matches.
// OpenMixer switches from the null backend to the mixer and Shutdown switches back.
constexpr int kChannels = 32;
// Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

AudioSystem& AudioSystem::Instance() {
    static AudioSystem sys;
    return sys;
}

bool AudioSystem::OpenMixer() {
    if (backend_ == Backend::Mixer) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("audio: no audio device ({}); sounds are silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warningf("audio: cannot open the mixer ({}); sounds are silent", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    backend_ = Backend::Mixer;
    // Voices started on the null backend have no channel, so they are dropped and their ids stop
    // reporting as playing.
    voices_.clear();
    return true;
}

// A clock that stands still while paused: after a pause from 10 to 15, an unscaled time of 16
// reads as 11.
double AudioSystem::Now() const { return (paused_ ? pausedAt_ : Time::unscaledTime()) - pausedTotal_; }

AudioSystem::Voice* AudioSystem::Find(int id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(int id) const { return const_cast<AudioSystem*>(this)->Find(id); }

int AudioSystem::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Forget voices that have finished.
    std::erase_if(voices_, [this](const Voice& v) { return !IsPlaying(v.id); });
    Voice v;
    v.id = nextId_++;
    v.clip = clip;
    v.loop = loop;
    v.start = Now();
    if (backend_ == Backend::Mixer) {
        Mix_Chunk* chunk = clip->chunk();
        if (!chunk) return 0;
        // Channel -1 takes the first free one; a loop count of -1 repeats forever and 0 plays
        // once.
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0) {
            Log::Warningf("audio: no free channel for {}", clip->name());
            return 0;
        }
        Mix_Volume(ch, ToMixVolume(volume));
        v.channel = ch;
        if (ch < static_cast<int>(channelOwner_.size())) channelOwner_[ch] = v.id;
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::Stop(int id) {
    Voice* v = Find(id);
    if (!v) return;
    // The voice may have ended and its channel gone to another sound, which halting without the
    // owner check would cut off.
    if (backend_ == Backend::Mixer && v->channel >= 0 && channelOwner_[v->channel] == id) {
        Mix_HaltChannel(v->channel);
        channelOwner_[v->channel] = 0;
    }
    std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });
}

bool AudioSystem::IsPlaying(int id) const {
    const Voice* v = Find(id);
    if (!v) return false;
    // Mix_Playing also counts paused channels, so a paused voice still reports as playing.
    if (backend_ == Backend::Mixer)
        return v->channel >= 0 && channelOwner_[v->channel] == id && Mix_Playing(v->channel) &&
               Mix_GetChunk(v->channel) == v->clip->chunk();
    // A 2-second clip started at 10 plays until the clock reads 12. A clip of unknown length 0 is
    // over at once unless it loops.
    return v->loop || Now() - v->start < v->clip->seconds();
}

void AudioSystem::SetVolume(int id, float volume) {
    Voice* v = Find(id);
    if (v && backend_ == Backend::Mixer && v->channel >= 0 && channelOwner_[v->channel] == id) Mix_Volume(v->channel, ToMixVolume(volume));
}

void AudioSystem::StopAll() {
    if (backend_ == Backend::Mixer) Mix_HaltChannel(-1);
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
    voices_.clear();
}

void AudioSystem::SetPaused(bool paused) {
    // Ignoring a repeated call keeps pausedAt_ from moving and the same pause from being added
    // twice.
    if (paused == paused_) return;
    if (paused) pausedAt_ = Time::unscaledTime();
    else pausedTotal_ += Time::unscaledTime() - pausedAt_;
    paused_ = paused;
    if (backend_ == Backend::Mixer) {
        if (paused) Mix_Pause(-1);
        else Mix_Resume(-1);
    }
}

void AudioSystem::Shutdown() {
    StopAll();
    if (backend_ == Backend::Mixer) {
        Mix_CloseAudio();
        backend_ = Backend::Null;
    }
}

}  // namespace engine
