// The builder itself: hand-made overrides, repeatable output, and a bad sound name.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AudioBuilder.h"
#include "Clip.h"
#include "WavFile.h"

namespace fs = std::filesystem;

namespace {

// Runs the sound builder in a throwaway directory tree and compares what it writes byte for byte.
// The fixture starts each test with an empty content directory; build() renders the chosen sounds
// into the out directory and then writes the index, and the tests read both back. Hand-made files
// have to be in place before build() is called. The repeat test compares against SFX_AUDIO_DIR,
// which must already hold the built sounds.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json indexOf(const fs::path& dir) {
    std::ifstream in(dir / "Audio.json");
    return nlohmann::json::parse(in);
}

class AudioBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel test processes, and the tests within one
        // process, out of each other's directories.
        root_ = fs::temp_directory_path() / ("sfx_test_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(content());
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path content() const { return root_ / "content"; }
    fs::path out() const { return root_ / "out"; }

    std::vector<sfx::ClipEntry> build(std::vector<std::string> only) {
        const auto entries = sfx::AudioBuilder::build({.outDir = out(), .contentDir = content(), .only = std::move(only), .jobs = 0});
        // Reached only when the build did not throw, so a refused sound name leaves no index
        // behind.
        sfx::AudioBuilder::writeIndex(out() / "Audio.json", entries);
        return entries;
    }
    // A 0.25 s hand-made stand-in.
    void handMade(const std::string& file) {
        sfx::Clip c(1, 11025);
        // A square wave centred on zero that flips every 50 frames: frame 49 gives 49 / 50 = 0 and
        // so -0.125, frame 50 gives 1 and so 0.125.
        for (std::size_t i = 0; i < c.frames(); ++i) c.channel(0)[i] = 0.25f * static_cast<float>((i / 50) % 2) - 0.125f;
        sfx::WavFile::write(content() / file, c);
    }

    fs::path root_;
};

TEST_F(AudioBuilderTest, HandMadeFileIsCopiedInsteadOfTheSynthesisedOne) {
    struct Case {
        std::string sound, handMadeFile, staleFile;
    };
    // An effect replaced in its own format, and a music loop replaced by a WAV (the stale OGG must go).
    for (const Case& c : {Case{"button", "sound_g_button.wav", ""}, Case{"bg", "sound_g_bg.wav", "sound_g_bg.ogg"}}) {
        SCOPED_TRACE(c.sound);
        handMade(c.handMadeFile);
        // The stale file must exist before the build runs, so the output directory is made here.
        fs::create_directories(out());
        // The temporary stream closes at the end of the statement, so the old file is fully on
        // disk before the build looks at it.
        if (!c.staleFile.empty()) std::ofstream(out() / c.staleFile) << "old";
        build({c.sound});
        EXPECT_EQ(bytesOf(out() / c.handMadeFile), bytesOf(content() / c.handMadeFile));
        if (!c.staleFile.empty()) {
            EXPECT_FALSE(fs::exists(out() / c.staleFile));
        }
        const auto clip = indexOf(out()).at("clips").at(0);
        EXPECT_EQ(clip.at("name"), "sound_g_" + c.sound);
        EXPECT_EQ(clip.at("file"), c.handMadeFile);
        EXPECT_NEAR(clip.at("seconds").get<double>(), 0.25, 0.001);
    }
}

TEST_F(AudioBuilderTest, SameToolWritesTheSameBytesAsTheBuild) {
    // The build's res/Audio was made by this same code in one parallel run; a second run must match it.
    const fs::path built = SFX_AUDIO_DIR;
    for (const auto& e : build({"2bg", "coin", "fkgz", "saodi"})) {
        SCOPED_TRACE(e.file);
        ASSERT_TRUE(fs::exists(built / e.file));
        // Comparing inside EXPECT_TRUE keeps a mismatch from dumping two whole binary files into
        // the test log.
        EXPECT_TRUE(bytesOf(out() / e.file) == bytesOf(built / e.file)) << "output differs from run to run";
    }
}

TEST_F(AudioBuilderTest, UnknownSoundNameIsRefusedByName) {
    try {
        // The good name comes first, so the error has to come from checking the whole list and
        // must point at the second entry.
        build({"coin", "gong"});
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"gong\""), std::string::npos) << e.what();
    }
}

}  // namespace
