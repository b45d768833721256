// The flag table and the strict parsing of flag values (a bad value is an error, never a silent default).
#include "CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/platform/DesktopAdSdk.h"

namespace {

// Turns command-line arguments into fields of CommandLine through one table of flags. Parse splits
// an argument into name and value, finds its row and hands the value to that row's reader, which
// either stores it or returns an error text. HelpText prints the same rows, so a new flag needs
// only a new row here and a field to hold its value. Parsing stops at the first error or at a help
// request, leaving the fields set by earlier arguments as they are.
struct Flag {
    const char* name;
    const char* arg;  // nullptr: the flag takes no value
    const char* help;
    // Reads the value into the command line; returns an error text, empty when fine.
    std::function<std::string(CommandLine&, const std::string&)> read;
};

// Accepts the text only if the number uses up all of it: "12" passes, while "12x", " 12" and "+12"
// fail. A failed read may still have written to out ("12x" leaves 12), so the readers parse into a
// local and copy it once it is checked.
template <class T>
bool ReadNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// Built on the first call and kept for the whole process, so Parse can hold a pointer to a row.
// The row without a reader is the one Parse answers with Help.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "show this help and exit", nullptr},
        {"--headless", nullptr, "run without a window, at a fixed 1/60 s per frame",
         [](CommandLine& c, const std::string&) {
             c.headless = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames (headless default: 60)",
         [](CommandLine& c, const std::string& v) {
             long n = 0;
             // Zero is allowed and is a value of its own, distinct from leaving the flag out.
             if (!ReadNumber(v, n) || n < 0) return "--frames needs a whole number >= 0, not '" + v + "'";
             c.frames = n;
             return std::string();
         }},
        {"--seconds", "S", "stop after S seconds of frame time",
         [](CommandLine& c, const std::string& v) {
             double s = 0;
             // The finite check is needed because the parser accepts "inf" and "nan", and "nan"
             // would slip past the comparison with 0.
             if (!ReadNumber(v, s) || !std::isfinite(s) || s < 0)
                 return "--seconds needs a number >= 0, not '" + v + "'";
             c.seconds = s;
             return std::string();
         }},
        {"--seed", "N", "seed the random numbers (same seed, same game)",
         [](CommandLine& c, const std::string& v) {
             uint64_t n = 0;
             // No sign check is needed: for an unsigned type the parser refuses a minus, and a
             // number beyond 64 bits is reported as out of range.
             if (!ReadNumber(v, n)) return "--seed needs a whole number >= 0, not '" + v + "'";
             c.seed = n;
             return std::string();
         }},
        {"--res", "DIR", "resource folder (default: the build's res/)",
         [](CommandLine& c, const std::string& v) {
             // An empty value can arrive as "--res=" or as a quoted empty argument, so the file
             // and folder flags each refuse it.
             if (v.empty()) return std::string("--res needs a folder");
             c.resDir = v;
             return std::string();
         }},
        {"--profile", "DIR", "folder of the player's saved data",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--profile needs a folder");
             c.profileDir = v;
             return std::string();
         }},
        {"--clock", "YYYY-MM-DDTHH:MM:SS", "start the clock at this local time; it then moves with the frames",
         [](CommandLine& c, const std::string& v) {
             auto dt = engine::DateTime::Parse(v);
             if (!dt) return "--clock needs a local time like 2024-05-01T09:30:00, not '" + v + "'";
             c.clock = *dt;
             return std::string();
         }},
        {"--ad", "success|fail|interactive", "how desktop ads end (default: interactive, an overlay with a countdown)",
         [](CommandLine& c, const std::string& v) {
             // The parsed mode is used only as a check here; the text itself is what is kept.
             if (!engine::DesktopAdSdk::ParseMode(v)) return "--ad needs success, fail or interactive, not '" + v + "'";
             c.adMode = v;
             return std::string();
         }},
        {"--ad-latency", "MS", "desktop ads answer after MS milliseconds of real time, as a phone's do (default 0)",
         [](CommandLine& c, const std::string& v) {
             long ms = 0;
             if (!ReadNumber(v, ms) || ms < 0 || ms > 10000)
                 return "--ad-latency needs a whole number of milliseconds from 0 to 10000, not '" + v + "'";
             c.adLatencyMs = ms;
             return std::string();
         }},
        {"--host-config", "FILE", "JSON file with what the desktop host answers (channels, remote switches, ids)",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--host-config needs a file");
             c.hostConfig = v;
             return std::string();
         }},
        {"--screenshot", "FILE", "after the last frame, write what the screen shows as a PNG",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file name");
             c.screenshot = v;
             return std::string();
         }},
        {"--screenshot-size", "WxH", "pixel size of the --screenshot (default 1080x1920, the canvas)",
         [](CommandLine& c, const std::string& v) {
             int w = 0, h = 0;
             char x = 0, rest = 0;
             // The fourth field catches trailing text, so exactly three must be read: "540x960"
             // gives 3, "540x960p" gives 4 and "540x" gives 2. The x is read as any character and
             // then compared, which admits a capital X too.
             if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 16 ||
                 h < 16 || w > 8192 || h > 8192)
                 return std::string("--screenshot-size needs WxH, each 16 to 8192 (e.g. 540x960)");
             c.screenshotSize = {w, h};
             return std::string();
         }},
        {"--demo-ui", nullptr, "open the widget demo window",
         [](CommandLine& c, const std::string&) {
             c.demoUi = true;
             return std::string();
         }},
        {"--script", "FILE", "run a QA script (one command a line); exit 0 when every expect holds",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--script needs a file");
             c.script = v;
             return std::string();
         }},
        {"--scene-settings", "FILE", "JSON file overriding the scene switches (isAgreement, isCertification, ...)",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--scene-settings needs a file");
             c.sceneSettings = v;
             return std::string();
         }},
        {"--record", "FILE", "write everything the session gets from outside to FILE as it runs (docs/replay.md)",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--record needs a file");
             c.record = v;
             return std::string();
         }},
        {"--replay", "FILE", "play a recorded session again headless and print its store digest",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--replay needs a file");
             c.replay = v;
             return std::string();
         }},
        {"--export-save", "FILE", "write every stored key of the profile to FILE (checksummed JSON) and exit",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--export-save needs a file");
             c.exportSave = v;
             return std::string();
         }},
        {"--import-save", "FILE", "check FILE and make it the profile's saved game (the old store is kept beside it)",
         [](CommandLine& c, const std::string& v) {
             if (v.empty()) return std::string("--import-save needs a file");
             c.importSave = v;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

std::string CommandLine::HelpText() {
    std::string out = "Usage: lantern-kitchen [options]\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.arg ? std::string(" ") + f.arg : "");
        // Help texts start at column 32. The --ad row is 31 characters wide and gets one space; a
        // row of 32 or more would get two, so the columns never touch.
        if (left.size() < 32) left.resize(32, ' ');
        else left += "  ";
        out += left + f.help + "\n";
    }
    return out;
}

CommandLine::Outcome CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because the first entry is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

// Flags are applied from left to right, so a repeated flag ends with its last value. Combinations
// of flags are not checked here.
CommandLine::Outcome CommandLine::Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--res=a=b" gives the value "a=b". An argument without
        // the two dashes is left whole.
        if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name == "-h") name = "--help";
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (name == f.name) flag = &f;
        if (!flag) {
            error_ = "unknown option '" + args[i] + "' (see --help)";
            return Outcome::Error;
        }
        // Returns at once, so later arguments are not looked at, but an error before the help flag
        // is still reported as an error.
        if (!flag->read) return Outcome::Help;
        if (flag->arg && !inlineValue) {
            if (i + 1 >= args.size()) {
                error_ = std::string(flag->name) + " needs a value: " + flag->name + " " + flag->arg;
                return Outcome::Error;
            }
            // The next argument is taken as the value whatever it looks like, and the index moves
            // past it. So "--frames -1" reaches the range check, and "--res --headless" names a
            // folder called "--headless".
            value = args[++i];
        } else if (!flag->arg && inlineValue) {
            // Tested on whether an '=' was present, not on the value, so "--headless=" is refused
            // as well.
            error_ = std::string(flag->name) + " takes no value";
            return Outcome::Error;
        }
        std::string err = flag->read(*this, value);
        if (!err.empty()) {
            error_ = err;
            return Outcome::Error;
        }
    }
    return Outcome::Run;
}
