// atlas: draws every sprite of the game into the "Image" atlas (PNG pages + Image.json).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "AppIcon.h"
#include "ArtRecipes.h"
#include "AtlasBuilder.h"
#include "ContactSheet.h"
#include "GameData.h"

namespace {
// All pages together, in millions of pixels (the art today is about 19 M of sprites).
constexpr double kAtlasBudgetMegapixels = 28;

// The caller picks the stream: a request for help goes to stdout, a wrong command line to stderr.
// The text is written by hand, so a new option has to be added here and in the parsing chain of
// main.
void Usage(FILE* to) {
    std::fputs(
        "usage: atlas [--out DIR] [--data DIR] [--art DIR] [--contact-sheet FILE] [--filter TEXT] [--zoom Z]\n"
        "             [--threads N] [--list] [--check] [--no-defaults] [--icon FILE]\n"
        "  --out DIR            write Image.json and Image_<k>.png pages into DIR\n"
        "  --data DIR           baked record sets (Decoration.json, Staff.json, ...) whose names to draw\n"
        "  --art DIR            hand-made sprites: DIR/<name>.png replaces the recipe for <name>\n"
        "  --contact-sheet FILE render every sprite with its name (FILE, FILE_2.png, ...)\n"
        "  --filter TEXT        contact sheet: only sprites whose name contains TEXT\n"
        "  --zoom Z             contact sheet: enlarge sprites up to Z times for a close look\n"
        "  --threads N          drawing threads (default: all cores)\n"
        "  --list               print every sprite name and size, then stop\n"
        "  --check              fail if any name the data or the game asks for is not drawn\n"
        "  --no-defaults        with --data: draw only the data's staff, guests, crops and decorations\n"
        "  --icon FILE          write the application icon (256 x 256 PNG) and stop\n",
        to);
}
}  // namespace

// Returns 0 on success, 1 when data, drawing or writing fails, and 2 for a wrong command line. The
// stages run in a fixed order, and the cheap ones that can end the run come before the drawing.
int main(int argc, char** argv) {
    std::string out, dataDir, artDir, sheet, filter, icon;
    double zoom = 1.0;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the lower limit
    // of 1.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool list = false, check = false, defaultsToo = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference and advances it, so the loop does not read the value as an
        // option. The next argument is taken whatever it looks like: "--out --list" sets the
        // directory to "--list".
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "atlas: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            dst = argv[++i];
        };
        if (a == "--out") value(out);
        else if (a == "--data") value(dataDir);
        else if (a == "--art") value(artDir);
        else if (a == "--contact-sheet") value(sheet);
        else if (a == "--filter") value(filter);
        else if (a == "--zoom") {
            std::string z;
            value(z);
            zoom = std::atof(z.c_str());
        } else if (a == "--threads") {
            std::string n;
            value(n);
            // atoi gives 0 for text that is not a number, which becomes one thread here, as do
            // negative counts.
            threads = std::max(1, std::atoi(n.c_str()));
        } else if (a == "--list") list = true;
        else if (a == "--check") check = true;
        else if (a == "--no-defaults") defaultsToo = false;
        else if (a == "--icon") value(icon);
        else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "atlas: unknown argument '%s'\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }
    // Handled after parsing, so the position of --icon does not matter, and other outputs asked
    // for in the same call are skipped.
    if (!icon.empty()) {
        std::string err;
        if (!AppIcon::Write(icon, 256, err)) {
            std::fprintf(stderr, "atlas: %s\n", err.c_str());
            return 1;
        }
        return 0;
    }
    // --check does not count as an output; pair it with --list to check the names without drawing.
    if (out.empty() && sheet.empty() && !list) {
        Usage(stderr);
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();

    GameData defaults = GameData::Defaults();
    GameData data;
    bool haveData = false;
    if (!dataDir.empty()) {
        std::string err;
        if (!data.Load(dataDir, err)) {
            std::fprintf(stderr, "atlas: %s\n", err.c_str());
            return 1;
        }
        haveData = true;
    }
    SpriteCatalog catalog;
    std::vector<std::string> unknown, warnings;
    // A null data pointer tells the recipes that no record sets were loaded.
    ArtRecipes::Build(catalog, defaults, haveData ? &data : nullptr, unknown, warnings, defaultsToo);
    for (const auto& w : warnings) std::fprintf(stderr, "atlas: warning: %s\n", w.c_str());
    for (const auto& u : unknown) std::fprintf(stderr, "atlas: error: %s\n", u.c_str());
    // Tested after the loop so that one run reports every unknown name; warnings alone do not stop
    // it.
    if (!unknown.empty()) return 1;

    AtlasBuilder builder(catalog);
    std::string err;
    if (!builder.ApplyOverrides(artDir, err)) {
        std::fprintf(stderr, "atlas: %s\n", err.c_str());
        return 1;
    }
    if (check) {
        int missing = 0;
        // The defaults are left out only when --no-defaults comes together with loaded data;
        // without data they are checked in any case. A null entry means that set is skipped.
        for (const GameData* d : {defaultsToo || !haveData ? &defaults : nullptr, haveData ? &data : nullptr}) {
            if (!d) continue;
            for (const auto& n : ArtRecipes::RequiredNames(*d))
                if (!catalog.Has(n)) {
                    std::fprintf(stderr, "atlas: missing sprite '%s'\n", n.c_str());
                    ++missing;
                }
        }
        if (missing) return 1;
    }
    if (list) {
        for (const auto& s : catalog.All()) std::printf("%s\t%dx%d\t%s\n", s.name.c_str(), s.w, s.h, s.family.c_str());
        return 0;
    }
    // Both the pages and the contact sheet use the rendered sprites, so this precedes either and
    // follows the exit for --list.
    builder.Render(threads);
    if (!out.empty()) {
        // Write runs only if Pack succeeded, and a failure of either is reported through the same
        // err.
        if (!builder.Pack(err) || !builder.Write(out, threads, err)) {
            std::fprintf(stderr, "atlas: %s\n", err.c_str());
            return 1;
        }
    }
    if (!sheet.empty()) {
        // Works without --out, as it takes the rendered sprites and not the packed pages. Failure
        // is recognised by a filled err, since the list of files may be empty without an error.
        auto files = ContactSheet::Write(builder.Sprites(), sheet, filter, err, zoom);
        if (!err.empty()) {
            std::fprintf(stderr, "atlas: %s\n", err.c_str());
            return 1;
        }
        std::printf("atlas: contact sheet: %zu file(s), first %s\n", files.size(), files.empty() ? "-" : files[0].c_str());
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double megapixels = builder.PagePixels() / 1e6;
    std::printf("atlas: %zu sprites (%d hand-made), %d page(s), %.1f Mpx, %.2f s\n", catalog.Size(),
                builder.HandMadeCount(), builder.Pages(), megapixels, secs);
    // A page costs 4 bytes a pixel while it is up; a screen draws from a few groups' pages only, but the whole
    // atlas should stay small enough that the packaged game and a full decode stay modest.
    if (megapixels > kAtlasBudgetMegapixels)
        std::fprintf(stderr, "atlas: warning: %.1f Mpx of pages (budget %.0f); consider --no-defaults or smaller recipes\n",
                     megapixels, kAtlasBudgetMegapixels);
    // Going over the budget only prints a warning; the run still counts as a success.
    return 0;
}
