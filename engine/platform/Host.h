// The phone host the game runs in: its named methods, messages from it to named scene objects, clipboard,
// vibration, permissions, device id and app version. The desktop build answers from DesktopHost.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Host {
public:
    // The host objects the game calls into.
    static constexpr std::string_view kActivity = "activity";    // the host activity
    static constexpr std::string_view kPhone = "phone";          // its telephony service ("getSystemService")
    static constexpr std::string_view kOaidHelper = "OAIDHelper";  // the OAID helper's instance ("inst")

    virtual ~Host() = default;

    // The installed host; a DesktopHost with its defaults when none was installed. Main thread.
    static Host& Get();
    // Replaces the host (the old one stops its threads first). nullptr goes back to the default.
    static void Install(std::unique_ptr<Host> host);

    // False when there is no host activity (its methods then answer nothing).
    virtual bool HasActivity() const = 0;
    // Calls `method` on a host object with text arguments; none when the object or method does not exist.
    virtual std::optional<std::string> Call(std::string_view object, std::string_view method,
                                            const std::vector<std::string>& args = {}) = 0;
    // A message from the host to the named scene object's named method. Any thread; delivered on the main
    // thread, in posting order, at the start of a frame.
    virtual void PostMessage(std::string objectName, std::string method, std::string arg) = 0;

    virtual int SdkLevel() const = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;

    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual bool NetworkReachable() const = 0;
    virtual std::string DeviceUniqueId() const = 0;
    // The app's version name; empty when the host does not know it.
    virtual std::string AppVersion() const = 0;
    // The safe area, in canvas units of the 1080 x 1920 reference screen: the height of the screen's cutout
    // at the top and of the virtual home-button bar at the bottom (0: none).
    virtual int CutoutHeight() const { return 0; }
    virtual int HomeBarHeight() const { return 0; }
    // A build setting by name (SDK keys and the like); empty when unset. Secrets: never log them.
    virtual std::string Setting(const std::string& key) const = 0;

    // Blocks until the host's own thread has posted everything it was asked to (tests, shutdown).
    virtual void Flush() {}

    // The app is quitting so that a changed setting takes effect at its next start. A phone leaves the
    // new start to the player; the desktop starts the game again itself once this run has ended.
    virtual void StartAgainAfterQuit() {}
};

}  // namespace engine
