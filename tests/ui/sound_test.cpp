// Sound: music replacement and fade-out, mute rules, instance ids, player reuse, scene clips, button clicks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/ui/BtnSound.h"
#include "game/ui/PlaySound.h"
#include "game/ui/SoundManger.h"

using namespace game;
using engine::AudioClip;
using engine::AudioSource;

namespace {

// Plays sounds through the static PlaySound functions and reads the manager's own lists to see
// what became of them. A player sits on the playing list, goes to the fading list when its music
// is replaced, and ends on the idle list, from which a later play takes it again. The engine is
// stepped by hand, so fades and clip ends show only after Run or Step. The last test builds its
// own engine, because the stored mute switches have to be in place before the manager exists.
constexpr float kFrame = 1 / 60.f;

// Clips that exist only by length: the headless audio backend plays them for that long.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    // The length passed here decides when a sound that does not loop ends: a 0.3 s button click is
    // over within Run(0.5f).
    return AudioClip::FromFile(name, "/nonexistent/" + name + ".ogg", seconds);
}

// Each test gets a fresh engine and one manager. The music clips last 60 s, longer than any Run
// here, while the two effects end within one. soundGo and sm point into the engine's scene and are
// no longer valid once that object is destroyed.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundGo = eng.scene().CreateObject("SoundManger");
        sm = soundGo->AddComponent<SoundManger>();
        sm->LoadSound("bg", Clip("sound_g_bg", 60));
        sm->LoadSound("2bg", Clip("sound_g_2bg", 60));
        sm->LoadSound("button", Clip("sound_g_button", 0.3f));
        sm->LoadSound("coin", Clip("sound_g_coin", 0.5f));
    }
    void Run(float seconds) {
        // The slack of 1e-4 absorbs float rounding: thirty steps of 1/60 may add up to slightly
        // less than 0.5, and a thirty-first would then run.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) eng.Step(kFrame);
    }
    // Searches the playing list only, so null means that the sound ended, was stopped or is
    // already fading.
    SoundManger::PlayerPtr Playing(int instID) {
        for (auto& p : sm->_soundPlayerPlaying)
            if (p->_instID == instID) return p;
        return nullptr;
    }
    // Each player has its own child object under the manager, so this counts playing, fading and
    // idle players alike.
    size_t Players() const { return soundGo->childCount(); }

    engine::Engine eng;
    engine::GameObject* soundGo = nullptr;
    SoundManger* sm = nullptr;
};

TEST_F(SoundTest, NewMusicStartsFromTheTopAndTheOldTrackFadesOutInAboutTwoThirdsOfASecond) {
    int first = PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    Run(0.5f);
    // Playing the same name again is still a replacement: the running track starts to fade and a
    // second player takes over.
    int second = PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(Players(), 2u);
    ASSERT_EQ(sm->_soundPlayOver.size(), 1u);
    // Held separately because the entry leaves _soundPlayOver when the fade ends.
    engine::Ref<AudioSource> old = sm->_soundPlayOver[0]->_audioSource;
    EXPECT_EQ(sm->_soundPlayerPlaying.size(), 1u);
    EXPECT_EQ(sm->_soundPlayerPlaying[0]->_instID, second);

    Run(0.5f);
    ASSERT_TRUE(old->isPlaying());
    // The fade takes 1.5 off the volume per second, so 0.25 is left after half a second. The
    // tolerance covers one frame's step of 0.025.
    EXPECT_NEAR(old->volume(), 1 - 1.5f * 0.5f, 0.03f);
    // That makes 0.7 s in all, just past the 1 / 1.5 = 0.667 s that a full fade needs.
    Run(0.2f);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_TRUE(sm->_soundPlayOver.empty());
    EXPECT_EQ(sm->_soundPlayerEmptys.size(), 1u);
    AudioSource* now = Playing(second)->_audioSource.get();
    EXPECT_TRUE(now->isPlaying());
    EXPECT_FLOAT_EQ(now->volume(), 1);
    EXPECT_TRUE(now->loop);
}

TEST_F(SoundTest, OnlyTheMusicTrackIsReplacedAndOnlyOneTrackSurvivesASameFrameSwitch) {
    int effect = PlaySound::Play(PlaySound::Source::Game, "coin", false, 0.5f);
    PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    eng.Step(kFrame);
    // No step runs between this call and the next, so 2bg is replaced before it has lived for a
    // single frame.
    PlaySound::Play(PlaySound::Source::Game, "2bg", true, 1);
    int last = PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);  // same frame: the first new track must go too
    // One second outlasts both the 0.667 s fade and the 0.5 s coin.
    Run(1);
    int music = 0;
    for (auto& p : sm->_soundPlayerPlaying)
        if (PlaySound::IsGameMusic(p->_soundInfo->_resName)) ++music;
    EXPECT_EQ(music, 1);
    ASSERT_NE(Playing(last), nullptr);
    EXPECT_TRUE(Playing(last)->_audioSource->isPlaying());
    EXPECT_EQ(Playing(effect), nullptr);  // the coin ran out on its own
    // The volume of the call is kept on the sound's entry, which is still there after its player
    // has finished.
    EXPECT_FLOAT_EQ(sm->_soundMusicList["coin"]->_volume, 0.5f);
}

TEST_F(SoundTest, MutedEffectsDoNotStartAndMutedMusicRunsSilently) {
    // The two switches act differently at the start of a sound: a muted effect is refused with id
    // 0 and no player, while muted music gets a player that runs silently.
    sm->SetMuteSound(true);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "button", false, 1), 0);
    EXPECT_TRUE(sm->_soundPlayerPlaying.empty());
    sm->SetMuteSound(false);
    eng.Step(kFrame);
    EXPECT_TRUE(sm->_soundPlayerPlaying.empty());  // unmuting does not start it later
    EXPECT_EQ(Players(), 0u);

    sm->SetMute(true);
    int music = PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    int click = PlaySound::Play(PlaySound::Source::Game, "button", false, 1);
    ASSERT_GT(music, 0);
    AudioSource* track = Playing(music)->_audioSource.get();
    AudioSource* button = Playing(click)->_audioSource.get();
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(track->mute());
    EXPECT_FALSE(button->mute());
    sm->SetMute(false);
    EXPECT_FALSE(track->mute());
    // An effect that is already running is silenced on its source, not stopped.
    sm->SetMuteSound(true);
    EXPECT_TRUE(button->mute());
    EXPECT_FALSE(track->mute());
}

TEST_F(SoundTest, InstanceIdsCountUpAndWrapAfterTheirLimit) {
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "button", false, 1), 1);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "button", false, 1), 2);
    // Moves the counter to its limit. The next play gets 2100000000 and the one after it 1, not 0,
    // since 0 is the answer for a sound that did not start.
    sm->_instIDMax = SoundManger::kMaxInstID;
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "coin", false, 1), 2100000000);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "coin", false, 1), 1);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "coin", false, 1), 2);
}

TEST_F(SoundTest, NothingStartsForABadCall) {
    sm->LoadSound("silent", nullptr);
    EXPECT_EQ(PlaySound::Play(static_cast<PlaySound::Source>(0), "button", false, 1), 0);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "", false, 1), 0);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "nosuch", false, 1), 0);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "silent", false, 1), 0);
    EXPECT_EQ(PlaySound::Play(5, 1.0f), 0);  // numbered sounds: none in this game
    // The refused calls leave no player object behind, so they do not grow the pool.
    EXPECT_EQ(Players(), 0u);
    // The object is gone after the next step. From then on Play has to answer 0 without a manager
    // to ask.
    engine::Scene::Destroy(soundGo);
    eng.Step(kFrame);
    EXPECT_EQ(SoundManger::Inst(), nullptr);
    EXPECT_EQ(PlaySound::Play(PlaySound::Source::Game, "button", false, 1), 0);
}

TEST_F(SoundTest, PlayersArePooledAndThereIsNoLimit) {
    for (int i = 0; i < 9; ++i) PlaySound::Play(PlaySound::Source::Game, "button", false, 1);
    EXPECT_EQ(Players(), 9u);
    EXPECT_EQ(sm->_soundPlayerPlaying.size(), 9u);
    Run(0.5f);
    EXPECT_TRUE(sm->_soundPlayerPlaying.empty());
    EXPECT_EQ(sm->_soundPlayerEmptys.size(), 9u);
    for (int i = 0; i < 9; ++i) PlaySound::Play(PlaySound::Source::Game, "coin", false, 1);
    EXPECT_EQ(Players(), 9u);  // no new objects once the pool is warm
    for (auto& child : soundGo->children()) EXPECT_EQ(child->name(), "__");
}

// Ends four players by id, by name, with StopBGM and with the stop of everything, which must also
// reach the fading track. A player listed twice as idle could be handed to two sounds at once.
TEST_F(SoundTest, StoppingPutsEachPlayerBackOnTheIdleListOnce) {
    int a = PlaySound::Play(PlaySound::Source::Game, "coin", false, 1);
    int b = PlaySound::Play(PlaySound::Source::Game, "button", false, 1);
    PlaySound::Play(PlaySound::Source::Game, "bg", true, 1);
    PlaySound::Play(PlaySound::Source::Game, "2bg", true, 1);  // bg is now fading
    PlaySound::StopSoundImmediately(a);
    EXPECT_EQ(Playing(a), nullptr);
    PlaySound::StopSoundImmediatelyByName("button");
    EXPECT_EQ(Playing(b), nullptr);
    PlaySound::StopBGM();
    EXPECT_TRUE(sm->_soundPlayerPlaying.empty());
    PlaySound::StopAllSoundImmediately();
    EXPECT_TRUE(sm->_soundPlayOver.empty());
    Run(0.2f);
    std::set<CSoundPlay*> idle;
    for (auto& p : sm->_soundPlayerEmptys) idle.insert(p.get());
    // The set drops repeats, so equal sizes mean that no player is listed twice, and 4 means that
    // none was lost.
    EXPECT_EQ(idle.size(), sm->_soundPlayerEmptys.size());
    EXPECT_EQ(idle.size(), 4u);
    for (auto& p : sm->_soundPlayerEmptys) EXPECT_FALSE(p->_audioSource->isPlaying());
    // Four plays at once take the four idle players, each on its own source.
    std::set<AudioSource*> sources;
    for (const char* name : {"coin", "button", "coin", "bg"}) {
        int id = PlaySound::Play(PlaySound::Source::Game, name, false, 1);
        sources.insert(Playing(id)->_audioSource.get());
    }
    EXPECT_EQ(sources.size(), 4u);
    EXPECT_EQ(Players(), 4u);
}

// The key is the text after the last underscore, so sound_g_x_2bg registers as 2bg. The
// music_theme clip shows that not every name is taken in: it gets no entry under theme.
TEST_F(SoundTest, SceneClipsRegisterUnderTheirLastPartAndTheObjectGoes) {
    engine::GameObject* sound = eng.scene().CreateObject("Sound");
    for (const char* clip : {"sound_g_fakuan", "sound_g_bg", "sound_g_x_2bg", "music_theme"})
        sound->CreateChild(clip)->AddComponent<AudioSource>()->setClip(Clip(clip, 1));
    // The Ref turns empty when the object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::GameObject> ref = sound;
    sm->LoadSceneSounds(sound);
    eng.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(sm->_soundMusicList.at("fakuan")->_clip->name(), "sound_g_fakuan");
    EXPECT_EQ(sm->_soundMusicList.at("2bg")->_clip->name(), "sound_g_x_2bg");
    EXPECT_TRUE(sm->_soundMusicList.at("bg")->_bLocked);  // replaced the clip, still music
    EXPECT_FALSE(sm->_soundMusicList.at("fakuan")->_bLocked);
    EXPECT_EQ(sm->_soundMusicList.count("theme"), 0u);
}

TEST_F(SoundTest, ButtonWithBtnSoundClicks) {
    engine::GameObject* go = eng.scene().CreateObject("Btn");
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<BtnSound>();
    // No step runs after the component is added, so the click sound must be hooked up at once.
    button->Click();
    ASSERT_EQ(sm->_soundPlayerPlaying.size(), 1u);
    EXPECT_EQ(sm->_soundPlayerPlaying[0]->_soundInfo->_resName, "button");
}

TEST(SoundStartTest, StoredMuteSwitchesApplyWhenTheManagerIsCreated) {
    engine::Engine eng;
    // The hooks give different answers so that a mix-up of the two switches would show.
    SoundManger::storedMusicMute = [] { return true; };
    SoundManger::storedSoundMute = [] { return false; };
    auto* sm = eng.scene().CreateObject("SoundManger")->AddComponent<SoundManger>();
    // The hooks are static and would otherwise carry over into later tests.
    SoundManger::storedMusicMute = nullptr;
    SoundManger::storedSoundMute = nullptr;
    EXPECT_TRUE(sm->GetMute());
    EXPECT_FALSE(sm->GetMuteSound());
}

}  // namespace
