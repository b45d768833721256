// Checks the sounds the build wrote into res/Audio: every name the game plays, decodable, levelled, loops seamless.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DecodedAudio.h"
#include "Mastering.h"

namespace fs = std::filesystem;

namespace {

// Judges the finished sound files by decoding them and measuring the samples. The suite set-up
// reads Audio.json once into a shared map keyed by clip name; the tests walk the fixed sound list,
// find each file through that map and measure its peak, its gated loudness or the join of its
// loop. isMusic splits the list, because effects must start and stop near silence while music must
// run on across its ends. The audio directory has to be built before these tests run.
const fs::path kAudioDir = SFX_AUDIO_DIR;

// Every sound the game plays by name; music names end in "bg".
const std::vector<std::string> kManifestSounds{"bg",   "2bg", "button", "fgupgrade", "cpupgrade", "ygupgrade", "zxupgrade", "ding",
                                               "saodi", "csxf", "jcy",   "fakuan",    "fkgz",      "zc",        "coin"};

// The volume game code plays a sound at: the coin of every burst at 0.5, everything else at 1.
double playVolume(const std::string& name) { return name == "coin" ? 0.5 : 1.0; }

// The length test comes first because size() - 2 would wrap around for a one-letter name. Both
// "bg" and "2bg" count as music.
bool isMusic(const std::string& name) { return name.size() >= 2 && name.compare(name.size() - 2, 2, "bg") == 0; }

// Converts an amplitude to decibels: 0.1 gives -20. Silence is pinned at -240, the value the
// formula reaches at 1e-12, so no minus infinity gets into later sums and comparisons.
double db(double v) { return v > 1e-12 ? 20.0 * std::log10(v) : -240.0; }

double peakOf(const DecodedAudio& a) {
    float p = 0.0f;
    for (const auto& c : a.channels)
        for (float s : c) p = std::max(p, std::fabs(s));
    return p;
}

// RMS of the 20 ms blocks within 20 dB of the loudest one (how loud the sound is while it sounds),
// through the same ear the tool levels with (bass cut, presence lift).
double gatedRmsDb(const DecodedAudio& a) {
    // The weighting changes samples in place, so it gets a copy and the caller's data stays as
    // decoded.
    std::vector<std::vector<float>> heard = a.channels;
    for (auto& c : heard) sfx::Mastering::loudnessWeighting(c);
    // 882 frames are 20 ms at 44100 Hz. The block does not follow a.rate, so the measure assumes
    // that rate, which the decode test checks.
    const std::size_t block = 882;
    std::vector<double> ms;
    for (std::size_t b = 0; b < a.frames(); b += block) {
        double acc = 0.0;
        std::size_t n = 0;
        for (const auto& c : heard)
            for (std::size_t i = b; i < std::min(a.frames(), b + block); ++i, ++n) acc += double(c[i]) * c[i];
        // The last block may be short, so each block is averaged over the samples it really holds,
        // counted across the channels.
        ms.push_back(acc / std::max<std::size_t>(n, 1));
    }
    // Needs at least one block, so the sound must have frames.
    const double top = *std::max_element(ms.begin(), ms.end());
    double acc = 0.0;
    int n = 0;
    for (double m : ms)
        if (m >= top / 100.0) acc += m, ++n;
    return db(std::sqrt(acc / n));
}

class SoundSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(kAudioDir / "Audio.json");
        ASSERT_TRUE(in) << "no Audio.json in " << kAudioDir << " (build res_sfx first)";
        const auto j = nlohmann::json::parse(in);
        for (const auto& c : j.at("clips")) clips()[c.at("name").get<std::string>()] = c;
    }
    // A function-local static lets the static set-up and the tests share one map with no separate
    // definition.
    static std::map<std::string, nlohmann::json>& clips() {
        static std::map<std::string, nlohmann::json> m;
        return m;
    }
    static DecodedAudio decode(const std::string& sound) {
        // at() throws for a sound missing from the index, so the test fails there instead of
        // adding an empty entry to the shared map.
        return DecodedAudio::load(kAudioDir / clips().at("sound_g_" + sound).at("file").get<std::string>());
    }
};

TEST_F(SoundSet, EveryManifestSoundIsARegisteredClip) {
    for (const auto& sound : kManifestSounds) {
        const std::string clip = "sound_g_" + sound;
        const auto it = clips().find(clip);
        if (it == clips().end()) {
            // Reported without stopping, so one run lists every sound that has no clip.
            ADD_FAILURE() << "sound \"" << sound << "\" has no clip " << clip << " in Audio.json";
            continue;
        }
        const std::string file = it->second.at("file").get<std::string>();
        EXPECT_TRUE(fs::is_regular_file(kAudioDir / file)) << "sound \"" << sound << "\": " << file << " is missing";
        EXPECT_EQ(fs::path(file).stem().string(), clip) << "sound \"" << sound << "\"";
        EXPECT_EQ(it->second.at("loop").get<bool>(), isMusic(sound)) << "sound \"" << sound << "\": only music loops";
        // Start-up registers the part after the last "_".
        EXPECT_EQ(clip.substr(clip.rfind('_') + 1), sound);
    }
    // The opposite direction: the loop above finds missing clips, this one finds extra ones, and
    // together they hold the index and the list to the same set.
    for (const auto& [clip, entry] : clips()) {
        const std::string sound = clip.substr(clip.rfind('_') + 1);
        EXPECT_NE(std::find(kManifestSounds.begin(), kManifestSounds.end(), sound), kManifestSounds.end())
            << "Audio.json lists " << clip << ", which the game never plays";
    }
}

TEST_F(SoundSet, FilesDecodeAtTheRateAndLengthTheIndexSays) {
    for (const auto& sound : kManifestSounds) {
        SCOPED_TRACE(sound);
        const DecodedAudio a = decode(sound);
        ASSERT_EQ(a.error, "");
        EXPECT_EQ(a.rate, 44100);
        EXPECT_GT(a.frames(), 0u);
        // One millisecond is about 44 frames at 44100 Hz.
        EXPECT_NEAR(a.seconds(), clips().at("sound_g_" + sound).at("seconds").get<double>(), 0.001);
    }
}

// Loudness as the player hears it: the file's, lowered by the volume the game plays it at.
TEST_F(SoundSet, EffectsShareOneLoudnessAsPlayedWithoutClippingClicksOrDc) {
    std::vector<double> loudness;
    for (const auto& sound : kManifestSounds) {
        if (isMusic(sound)) continue;
        SCOPED_TRACE(sound);
        const DecodedAudio a = decode(sound);
        ASSERT_EQ(a.error, "");
        const double peak = db(peakOf(a));
        EXPECT_LE(peak, -0.9) << "too close to clipping";
        EXPECT_GE(peak, -18.0) << "far too quiet";
        for (const auto& c : a.channels) {
            double sum = 0.0;
            for (float s : c) sum += s;
            EXPECT_LT(std::fabs(sum / c.size()), 1e-3) << "DC offset";
            // A sound that starts or stops mid-wave clicks.
            EXPECT_LT(std::fabs(c.front()), 0.002f);
            EXPECT_LT(std::fabs(c.back()), 0.002f);
        }
        EXPECT_LT(a.seconds(), 3.0) << "effects are short";
        loudness.push_back(gatedRmsDb(a) + db(playVolume(sound)));
        std::printf("  %-10s peak %6.2f dBFS, loudness as played %6.2f dB, %.3f s\n", sound.c_str(), peak,
                    loudness.back(), a.seconds());
    }
    const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*hi - *lo, 3.0) << "effect loudness spreads from " << *lo << " to " << *hi << " dB";
}

// Every effect, at the volume the game plays it, stands well over either music track; the music stays audible.
TEST_F(SoundSet, EveryEffectAsPlayedIsHeardOverTheMusic) {
    for (const auto& track : kManifestSounds) {
        if (!isMusic(track)) continue;
        SCOPED_TRACE(track);
        const DecodedAudio m = decode(track);
        ASSERT_EQ(m.error, "");
        ASSERT_EQ(m.channels.size(), 2u);
        EXPECT_LE(db(peakOf(m)), -1.0) << "decoded peak too hot";
        const double music = gatedRmsDb(m);
        std::printf("  %-10s loudness %6.2f dB\n", track.c_str(), music);
        for (const auto& sound : kManifestSounds) {
            if (isMusic(sound)) continue;
            SCOPED_TRACE(sound);
            const double effect = gatedRmsDb(decode(sound)) + db(playVolume(sound));
            EXPECT_GE(effect - music, 8.0) << "sinks under the music";
            EXPECT_LE(effect - music, 14.0) << "the music is drowned out";
        }
    }
}

TEST_F(SoundSet, MusicLoopsJoinWithoutAStepOrFade) {
    for (const auto& sound : kManifestSounds) {
        if (!isMusic(sound)) continue;
        SCOPED_TRACE(sound);
        const DecodedAudio a = decode(sound);
        ASSERT_EQ(a.error, "");
        EXPECT_GE(a.seconds(), 30.0);
        EXPECT_LE(a.seconds(), 60.0);
        const std::size_t n = a.frames();
        for (const auto& c : a.channels) {
            // A cut waveform shows as a jump in the second difference (the change of slope) right at
            // the join, bigger than anything the music does in the 50 ms on either side of it.
            auto curve = [&](std::size_t i) { return std::fabs(c[(i + 1) % n] - 2 * c[i % n] + c[(i + n - 1) % n]); };
            float usual = 0.0f;
            // The 2205 frames are 50 ms at 44100 Hz. Starting at 8 keeps the frames around the
            // join out of the reference, where a step would raise the very limit it is tested
            // against.
            for (std::size_t k = 8; k < 2205; ++k) usual = std::max({usual, curve(k), curve(n - k)});
            // A step between the last and the first frame enters the curve at n - 1 and at 0, as
            // both read samples from across the join; one more frame is checked on either side.
            for (std::size_t i : {n - 2, n - 1, std::size_t{0}, std::size_t{1}})
                EXPECT_LE(curve(i), 1.5f * usual) << "the end does not flow into the start (frame " << i << ")";
            // Neither end is faded out: the first and last 50 ms are within 15 dB of a typical 50 ms.
            auto rms = [&](std::size_t from) {
                double acc = 0.0;
                for (std::size_t i = from; i < from + 2205; ++i) acc += double(c[i]) * c[i];
                return db(std::sqrt(acc / 2205));
            };
            std::vector<double> blocks;
            // Only whole blocks are taken, so rms never reads past the end.
            for (std::size_t b = 0; b + 2205 <= n; b += 2205) blocks.push_back(rms(b));
            // Puts the median in the middle without a full sort. Unlike a mean, it is hardly moved
            // by a few very quiet or very loud passages.
            std::nth_element(blocks.begin(), blocks.begin() + blocks.size() / 2, blocks.end());
            const double typical = blocks[blocks.size() / 2];
            EXPECT_GT(rms(0), typical - 15.0) << "the loop fades in";
            EXPECT_GT(rms(n - 2205), typical - 15.0) << "the loop fades out";
        }
    }
}

}  // namespace
