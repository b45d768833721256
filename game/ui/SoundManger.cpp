// Sound playing rules: effects respect their mute, music plays muted, a new track fades out the old one.
#include "game/ui/SoundManger.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ui/PlaySound.h"

namespace game {

// Plays named clips through a set of reusable audio players that move between three lists:
// playing, play-over and idle. PlayGameSound takes an idle player or makes one, Update collects
// finished players and fades replaced music, and the stop calls send players straight back to
// idle. Clips must be loaded under their names before they can be played. Two mute flags, one for
// music and one for effects, apply to running players and to later starts.
LK_REGISTER_COMPONENT(SoundManger);

namespace {
void Erase(std::vector<SoundManger::PlayerPtr>& list, const SoundManger::PlayerPtr& p) {
    std::erase(list, p);
}
bool Has(const std::vector<SoundManger::PlayerPtr>& list, const SoundManger::PlayerPtr& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}
}  // namespace

void SoundManger::Awake() {
    self = this;
    // Without a stored-setting callback the flag starts as not muted.
    _bMute = storedMusicMute ? storedMusicMute() : false;
    _bMuteSound = storedSoundMute ? storedSoundMute() : false;
}

void SoundManger::OnDestroy() {
    _soundMusicList.clear();
    _soundPlayerEmptys.clear();
    _soundPlayerPlaying.clear();
    _soundPlayOver.clear();
    // Cleared only if it still points here, so an old manager destroyed late does not unregister a
    // newer one.
    if (self.get() == this) self = nullptr;
}

bool SoundManger::IsMusicPlayer(const CSoundPlay& player) {
    // A player without sound info counts as not music.
    return player._soundInfo && PlaySound::IsGameMusic(player._soundInfo->_resName);
}

void SoundManger::LoadSound(const std::string& soundName, std::shared_ptr<engine::AudioClip> audio) {
    // Loading a name again refreshes the existing info object, which players of that sound share,
    // instead of replacing it.
    auto& info = _soundMusicList[soundName];
    if (!info) info = std::make_shared<CSoundInfo>();
    info->InitGameSound(soundName, std::move(audio));
}

void SoundManger::LoadSceneSounds(engine::GameObject* soundObject) {
    if (!soundObject) return;
    for (engine::AudioSource* source : soundObject->GetComponentsInChildren<engine::AudioSource>(true)) {
        const auto& clip = source->clip();
        // Keeps only clips whose name starts with "sound_g"; rfind with position 0 is a prefix
        // test.
        if (!clip || clip->name().rfind("sound_g", 0) != 0) continue;
        const std::string& clipName = clip->name();
        // The text after the last underscore becomes the sound name: "sound_g1_mainbg" loads as
        // "mainbg", which the "bg" ending then makes music. The prefix ensures that an underscore
        // is found.
        LoadSound(clipName.substr(clipName.rfind('_') + 1), clip);
    }
    // The object served only as a carrier for the clips, which LoadSound has taken over by now.
    engine::Scene::Destroy(soundObject);
}

void SoundManger::SetMute(bool mute) {
    // The flag covers tracks started later; the loop updates those already on the playing list.
    _bMute = mute;
    for (auto& p : _soundPlayerPlaying)
        if (IsMusicPlayer(*p))
            if (auto* s = p->_audioSource.get()) s->setMute(mute);
}

void SoundManger::SetMuteSound(bool mute) {
    _bMuteSound = mute;
    for (auto& p : _soundPlayerPlaying)
        if (!IsMusicPlayer(*p))
            if (auto* s = p->_audioSource.get()) s->setMute(mute);
}

// Each player gets its own child object and audio source. Null means that the source could not be
// added, and PlayGameSound then returns 0.
SoundManger::PlayerPtr SoundManger::CreatePlayer() {
    engine::GameObject* go = gameObject()->CreateChild("__");
    go->rect().anchoredPosition = {0, 0, 0};
    auto* source = go->AddComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Error("CreateAudioSource null");
        return nullptr;
    }
    source->playOnAwake = false;
    source->loop = false;
    auto p = std::make_shared<CSoundPlay>();
    p->_audioSource = source;
    return p;
}

SoundManger::PlayerPtr SoundManger::TakeIdlePlayer() {
    while (!_soundPlayerEmptys.empty()) {
        PlayerPtr p = _soundPlayerEmptys.front();
        _soundPlayerEmptys.pop_front();
        if (p->_audioSource) return p;  // a player whose object was destroyed is dropped
    }
    return CreatePlayer();
}

int SoundManger::PlayGameSound(int gameID, const std::string& soundName, bool bLoop, float volume) {
    if (gameID == 0 || soundName.empty()) return 0;
    const bool music = PlaySound::IsGameMusic(soundName);
    // A muted effect is not started at all; muted music runs silently so that unmuting is heard at once.
    if (!music && _bMuteSound) return 0;
    auto it = _soundMusicList.find(soundName);
    // An unknown name or an info that is not ready starts nothing, and this comes before the fade
    // so that a failed request leaves the current music alone.
    if (it == _soundMusicList.end() || !it->second->IsOk()) return 0;
    std::shared_ptr<CSoundInfo> info = it->second;
    info->_volume = volume;
    info->_bLoop = bLoop;

    if (music) {
        // One track at a time: the current one starts fading out. It leaves the playing list at once, so a
        // second track started in the same frame cannot pick the same old one and leave the first new one
        // playing alongside.
        auto old = std::find_if(_soundPlayerPlaying.begin(), _soundPlayerPlaying.end(),
                                [](const PlayerPtr& p) { return IsMusicPlayer(*p); });
        if (old != _soundPlayerPlaying.end()) {
            PlayerPtr fading = *old;
            _soundPlayerPlaying.erase(old);
            // Marks it as already off the playing list, so Update will fade it without trying to
            // remove it again.
            fading->_bPlaying = false;
            if (!Has(_soundPlayOver, fading)) _soundPlayOver.push_back(fading);
        }
    }

    // The fading player is not idle yet, so the new track gets a different source and the two
    // overlap during the fade.
    PlayerPtr player = TakeIdlePlayer();
    if (!player) return 0;
    engine::AudioSource* source = player->_audioSource.get();
    source->setClip(info->_clip);
    // The caller's volume scales the configured one: a configured 0.5 with a requested 0.8 plays
    // at 0.4.
    source->setVolume((music ? _fConfigMusicVolume : _fConfigSoundVolume) * volume);
    source->loop = bLoop;
    source->setMute(music ? _bMute : _bMuteSound);
    source->Play();

    player->_bPlaying = true;
    player->_soundInfo = info;
    player->_instID = _instIDMax;
    // Wraps to 1, not 0, because 0 tells callers that nothing started.
    _instIDMax = _instIDMax >= kMaxInstID ? 1 : _instIDMax + 1;
    _soundPlayerPlaying.push_back(player);
    return player->_instID;
}

// Fading tracks are absent because they have left the playing list, and a sound running on two
// players is listed twice.
std::vector<std::string> SoundManger::PlayingSounds() const {
    std::vector<std::string> names;
    for (const auto& p : _soundPlayerPlaying) {
        const engine::AudioSource* s = p->_audioSource.get();
        if (s && s->isPlaying() && p->_soundInfo) names.push_back(p->_soundInfo->_resName);
    }
    return names;
}

void SoundManger::Update() {
    for (auto& p : _soundPlayerPlaying) {
        engine::AudioSource* s = p->_audioSource.get();
        // Only noted here; removing the player from the list being walked would break the loop, so
        // that happens in the next one.
        if ((!s || !s->isPlaying()) && !Has(_soundPlayOver, p)) _soundPlayOver.push_back(p);
    }
    const float dt = engine::Time::deltaTime();
    std::vector<PlayerPtr> finished;
    for (auto& p : _soundPlayOver) {
        if (p->_bPlaying) {
            p->_bPlaying = false;
            Erase(_soundPlayerPlaying, p);
        }
        engine::AudioSource* s = p->_audioSource.get();
        if (s && s->isPlaying()) {
            // A linear fade: from 0.5 at a rate of 1 per second, a 0.02 second frame gives 0.48.
            // Below 0.01 the source is stopped. Players that ended by themselves skip this and
            // finish in the same frame.
            float v = s->volume() - p->_fReducePer * dt;
            if (v >= 0.01f) {
                s->setVolume(v);
                continue;  // still fading
            }
            s->Stop();
        }
        // Gathered separately because erasing from _soundPlayOver inside its own loop would
        // invalidate it.
        finished.push_back(p);
    }
    for (auto& p : finished) {
        Erase(_soundPlayOver, p);
        p->Clear();
        // A player whose source was destroyed is let go. The test follows Clear, so Clear has to
        // leave _audioSource set for reuse to work.
        if (p->_audioSource) _soundPlayerEmptys.push_back(p);
    }
}

void SoundManger::ReturnToIdle(const PlayerPtr& player) {
    if (auto* s = player->_audioSource.get()) s->Stop();
    Erase(_soundPlayerPlaying, player);
    Erase(_soundPlayOver, player);
    player->Clear();
    // The search keeps a player from being idle twice, which would let two sounds take the same
    // source.
    if (player->_audioSource &&
        std::find(_soundPlayerEmptys.begin(), _soundPlayerEmptys.end(), player) == _soundPlayerEmptys.end())
        _soundPlayerEmptys.push_back(player);
}

void SoundManger::StopSoundImmediately(int instID) {
    for (auto& p : _soundPlayerPlaying)
        if (p->_instID == instID) {
            // The copy matters: `p` refers to a list element that ReturnToIdle erases, so a plain
            // reference would change under it. The return is needed too, since the erase
            // invalidates the loop.
            ReturnToIdle(PlayerPtr(p));
            return;
        }
}

void SoundManger::StopSoundImmediately(const std::string& soundName) {
    // Players are appended as they start, so with several of the same name only the one started
    // first is stopped.
    for (auto& p : _soundPlayerPlaying)
        if (p->_soundInfo && p->_soundInfo->_resName == soundName) {
            ReturnToIdle(PlayerPtr(p));
            return;
        }
}

// No numbered track is ever loaded here, so the named music track is the one to stop (else StopBGM would
// stop nothing).
void SoundManger::StopMusicImmediately() {
    for (auto& p : _soundPlayerPlaying)
        if (IsMusicPlayer(*p)) {
            // Copied for the same reason as in StopSoundImmediately.
            ReturnToIdle(PlayerPtr(p));
            return;
        }
}

void SoundManger::StopAllSoundImmediately() {
    // Fading players stop too: each player ends up on the idle list exactly once.
    std::vector<PlayerPtr> all = _soundPlayerPlaying;
    for (auto& p : _soundPlayOver)
        if (!Has(all, p)) all.push_back(p);
    // Walks the separate list because ReturnToIdle erases from both member lists.
    for (auto& p : all) ReturnToIdle(p);
    _soundPlayerPlaying.clear();
    _soundPlayOver.clear();
}

}  // namespace game
