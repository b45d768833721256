// QA command that waits to hear a sound: frames run until the named sound is among those playing.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "AppSession.h"
#include "QaConsole.h"
#include "game/ui/SoundManger.h"

namespace {

using Args = QaConsole::Args;

// A missing sound manager counts as silence, so WaitSound keeps stepping frames instead of failing
// at once.
bool Playing(const std::string& name) {
    game::SoundManger* sm = game::SoundManger::Inst();
    if (!sm) return false;
    const auto list = sm->PlayingSounds();
    return std::find(list.begin(), list.end(), name) != list.end();
}

std::string WaitSound(QaConsole& qa, const Args& a) {
    double seconds = 10;
    // The second argument is read inside the condition. atof gives 0 for text that is no number,
    // so "abc" ends in the usage line just as 0 and negative values do.
    if (a.empty() || a.size() > 2 || (a.size() == 2 && (seconds = std::atof(a[1].c_str())) <= 0))
        return "usage: wait-sound NAME [SECONDS]";
    // The limit is counted in frames at 60 to the second, not in real time: 0.5 allows 31 checks.
    // Checking before stepping lets a sound already playing succeed without running a frame.
    for (long frame = 0; frame <= static_cast<long>(seconds * 60); ++frame) {
        if (Playing(a[0])) return {};
        qa.app().Step();
    }
    return "'" + a[0] + "' was not heard within " + (a.size() == 2 ? a[1] : std::string("10")) + " s";
}

const bool registered = [] {
    QaConsole::AddCommand("wait-sound", "wait-sound NAME [SECONDS]",
                          "runs frames until the sound NAME plays (10 s at most); fails when it is not heard", WaitSound);
    return true;
}();

}  // namespace
