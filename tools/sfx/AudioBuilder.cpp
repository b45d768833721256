// Renders sounds in parallel (each is independent and seeded), then lists them in catalogue order.
#include "AudioBuilder.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <locale>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "OggFile.h"
#include "SoundCatalog.h"
#include "WavFile.h"

namespace fs = std::filesystem;

namespace sfx {

namespace {

constexpr float kOggQuality = 0.4f;  // ~128 kbit/s stereo: clean plucks, a tenth of the WAV size

// A hand-made file may be WAV or OGG whatever the synthesised one would be.
fs::path findOverride(const fs::path& dir, const SoundSpec& spec) {
    if (dir.empty()) return {};
    fs::path found;
    for (const char* ext : {".wav", ".ogg"}) {
        const fs::path p = dir / (spec.clipName() + ext);
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) continue;
        if (found.empty())
            found = p;
        else
            std::cerr << "sfx: warning: both " << found.filename().string() << " and " << p.filename().string()
                      << " in content/audio; using the first\n";
    }
    return found;
}

std::optional<AudioInfo> infoOf(const fs::path& p) {
    return p.extension() == ".ogg" ? OggFile::info(p) : WavFile::info(p);
}

ClipEntry makeOne(const SoundSpec& spec, const BuildOptions& opt) {
    ClipEntry e;
    e.name = spec.clipName();
    e.loop = spec.music;
    const fs::path handMade = findOverride(opt.contentDir, spec);
    fs::path target;
    if (!handMade.empty()) {
        target = opt.outDir / handMade.filename();
        fs::copy_file(handMade, target, fs::copy_options::overwrite_existing);
        e.handMade = true;
    } else {
        target = opt.outDir / spec.fileName();
        const Clip clip = SoundCatalog::render(spec);
        if (spec.music)
            OggFile::write(target, clip, kOggQuality, spec.clipName(), true);
        else
            WavFile::write(target, clip);
    }
    // Drop a stale file of the other format so the folder holds one file per sound.
    for (const char* ext : {".wav", ".ogg"}) {
        const fs::path other = opt.outDir / (spec.clipName() + ext);
        if (other != target) fs::remove(other);
    }
    const auto info = infoOf(target);
    if (!info || info->frames == 0) throw std::runtime_error(target.string() + " is not a readable WAV/OGG file");
    if (info->rate != 44100) std::cerr << "sfx: warning: " << target.filename().string() << " is " << info->rate << " Hz, not 44100\n";
    e.file = target.filename().string();
    e.seconds = std::round(info->seconds() * 1000.0) / 1000.0;
    return e;
}

}  // namespace

std::vector<ClipEntry> AudioBuilder::build(const BuildOptions& opt) {
    std::vector<const SoundSpec*> todo;
    if (opt.only.empty()) {
        for (const auto& s : SoundCatalog::all()) todo.push_back(&s);
    } else {
        for (const auto& n : opt.only) {
            const SoundSpec* s = SoundCatalog::find(n);
            if (!s) throw std::runtime_error("unknown sound name \"" + n + "\"");
            todo.push_back(s);
        }
    }
    fs::create_directories(opt.outDir);

    std::error_code ec;
    if (!opt.contentDir.empty() && fs::is_directory(opt.contentDir, ec))
        for (const auto& f : fs::directory_iterator(opt.contentDir)) {
            const std::string ext = f.path().extension().string();
            if (ext != ".wav" && ext != ".ogg") continue;  // notes and the like
            const std::string stem = f.path().stem().string();
            const std::string sound = stem.substr(stem.rfind('_') + 1);
            if (stem.rfind("sound_g_", 0) != 0 || !SoundCatalog::find(sound))
                std::cerr << "sfx: warning: " << f.path().filename().string() << " in content/audio matches no sound name\n";
        }

    std::vector<ClipEntry> entries(todo.size());
    std::vector<std::string> errors(todo.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next++) < todo.size();) {
            try {
                entries[i] = makeOne(*todo[i], opt);
            } catch (const std::exception& ex) {
                errors[i] = "sound \"" + todo[i]->name + "\": " + ex.what();
            }
        }
    };
    // The two music loops take most of the time, so they are first in the queue.
    const unsigned jobs = std::max(1u, std::min<unsigned>(opt.jobs ? opt.jobs : std::thread::hardware_concurrency(),
                                                          static_cast<unsigned>(todo.size())));
    std::vector<std::thread> pool;
    for (unsigned j = 0; j < jobs; ++j) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    for (const auto& err : errors)
        if (!err.empty()) throw std::runtime_error(err);
    return entries;
}

namespace {
std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}
}  // namespace

// Written by hand: a flat list of four fields does not need a JSON library (and its compile time).
void AudioBuilder::writeIndex(const fs::path& path, const std::vector<ClipEntry>& entries) {
    std::ofstream out(path, std::ios::trunc);
    out.imbue(std::locale::classic());  // a decimal point, whatever the machine's locale
    out << "{\n  \"clips\": [";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ClipEntry& e = entries[i];
        out << (i ? ",\n" : "\n") << "    {\"name\": " << quoted(e.name) << ", \"file\": " << quoted(e.file)
            << ", \"seconds\": " << std::fixed << std::setprecision(3) << e.seconds << ", \"loop\": " << (e.loop ? "true" : "false") << "}";
    }
    out << "\n  ]\n}\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sfx
