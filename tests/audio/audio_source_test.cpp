// Audio sources on the null backend (a clip plays for its length) and on the mixer with the dummy driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// A silent 8-bit mono WAV of the given length.
void WriteWav(const std::filesystem::path& path, float seconds) {
    // A sample takes one byte, so n is both the sample count and the data size: 0.5 s gives 4000.
    const uint32_t rate = 8000, n = static_cast<uint32_t>(rate * seconds);
    std::ofstream o(path, std::ios::binary);
    // WAV numbers are little-endian and these bytes go out in host order, so the host must be
    // little-endian.
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    o << "RIFF";
    // The RIFF size counts what follows this field: 36 header bytes plus the data, 4036 for 4000
    // samples.
    u32(36 + n);
    o << "WAVEfmt ";
    // In file order: chunk size, PCM format, one channel, sample rate, byte rate, block size and
    // bits per sample. Both rates are equal because a sample is one byte.
    u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
    o << "data";
    u32(n);
    // Unsigned 8-bit samples centre on 128, so this is silence; zeros would be the lowest level.
    for (uint32_t i = 0; i < n; ++i) o.put(static_cast<char>(128));
}

// Gives each test a resource root with two indexed clips and an engine stepped at 60 frames a
// second.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = Resources::Root();
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("lk_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Audio");
        // The index below gives no length for this clip, so 0.5 s has to come from the file
        // itself.
        WriteWav(root / "Audio" / "sound_g_click.wav", 0.5f);
        // The OGG is never decoded on the null backend; its length comes from the index.
        std::ofstream(root / "Audio" / "sound_g_bg.ogg") << "not decoded headless";
        std::ofstream(root / "Audio" / "Audio.json") << R"({"clips":[
            {"name":"sound_g_click","file":"sound_g_click.wav"},
            {"name":"sound_g_bg","file":"sound_g_bg.ogg","seconds":30,"loop":true}]})";
        Resources::SetRoot(root);
        // Reloading follows the change of root, here and in TearDown, so that the clip list
        // matches the root in use.
        AudioClip::Reload();
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        AudioClip::Reload();
    }
    void Run(float seconds) {
        // Rounds to whole frames: 0.4 s is 24 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Step(1.0f / 60.0f);
    }
    std::filesystem::path oldRoot, root;
    Engine engine;
};

TEST_F(AudioSourceTest, NullBackendPlaysForTheClipLength) {
    ASSERT_EQ(AudioSystem::Instance().backend(), AudioSystem::Backend::Null);
    auto click = AudioClip::Find("sound_g_click");
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->seconds(), 0.5f, 0.01f);  // read from the WAV header
    EXPECT_EQ(AudioClip::Find("sound_g_missing"), nullptr);

    auto* src = engine.scene().CreateObject("Sfx")->AddComponent<AudioSource>();
    src->setClip(click);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    // The checks at 0.4 and 0.6 s lie on either side of the clip's 0.5 s end.
    Run(0.4f);
    EXPECT_TRUE(src->isPlaying());
    Run(0.2f);
    EXPECT_FALSE(src->isPlaying());
    // Looping keeps playing; Stop ends it; disabling the object stops it too.
    src->loop = true;
    src->Play();
    // Two seconds is four times the clip's length, so only a looping source is still playing.
    Run(2);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // Started again because Stop ended it; otherwise the check after disabling would prove
    // nothing.
    src->Play();
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, TemplateFieldsAndPauseHoldsPlace) {
    GameObject* go = engine.scene().CreateObject("Music");
    auto* src = go->AddComponent<AudioSource>();
    TemplateContext ctx(go);
    src->Read(Json::parse(R"({"clip":"sound_g_bg","volume":0.4,"mute":true,"playOnAwake":true})"), ctx);
    ASSERT_TRUE(src->clip());
    EXPECT_TRUE(src->clip()->loopHint());
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    EXPECT_TRUE(src->mute());
    // Turned off so that the source can reach an end, which the last check needs.
    src->loop = false;
    Run(0.1f);  // Start plays it
    EXPECT_TRUE(src->isPlaying());  // muted sources still play (and report so)
    AudioSystem::Instance().SetPaused(true);
    // Forty seconds is longer than the 30 s clip, so counting paused time would end it.
    Run(40);
    AudioSystem::Instance().SetPaused(false);
    EXPECT_TRUE(src->isPlaying());  // paused time does not count
    // With the 0.1 s before the pause this makes 31.1 s of play, past the clip's end.
    Run(31);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, MixerBackendWithDummyDriver) {
    // Set before the mixer opens, since SDL picks its audio driver then; the dummy driver needs no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioSystem::Instance().OpenMixer()) GTEST_SKIP() << "no mixer";
    auto* src = engine.scene().CreateObject("Sfx")->AddComponent<AudioSource>();
    src->setClip(AudioClip::Find("sound_g_click"));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    // The audio system is shared by the process, so it goes back to the null backend that the
    // first test asserts.
    AudioSystem::Instance().Shutdown();
    EXPECT_EQ(AudioSystem::Instance().backend(), AudioSystem::Backend::Null);
}

}  // namespace
