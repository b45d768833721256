// Stands between the game and the ad provider. The provider answers from its own thread whenever it likes;
// while a session is recorded its answers wait and reach the game at the start of the next frame (or at a
// Flush), so the recording can say which frame each answer came in; otherwise they pass straight through. A replay asks no provider:
// the recorded answers are handed to the game's requests in order at their frames.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/AdSdk.h"

class RecordedAdSdk : public engine::AdSdk {
public:
    enum class Mode { Record, Replay };
    // `inner` answers in Record mode and shows banners in both.
    RecordedAdSdk(std::unique_ptr<engine::AdSdk> inner, Mode mode);
    ~RecordedAdSdk() override;

    // The installed one, or nullptr when ads go straight to the provider.
    static RecordedAdSdk* Installed();

    // Record mode: hands the answers that came since to the game, writing each to the recording.
    void Deliver();
    // Replay mode: answers the oldest open request with a recorded "ad" or "adinit" line; false when the
    // game has asked nothing that the line could answer (the replay has gone another way).
    bool Answer(const engine::Json& line);

    engine::AdSdk& inner() { return *inner_; }

    void Init(std::function<void(const engine::Json& info)> onSuccess, ErrorFn onFail) override;
    void Preload(int style) override;
    void Show(int style, ErrorFn onError, std::function<void(int style)> onSuccess) override;
    void ShowBanner(int location, BannerCallbacks callbacks) override;
    void CloseBanner(int handle) override;
    void DebugLog(const std::string& line) override;
    void Flush() override;
    void CancelAll() override;

private:
    struct Request {
        bool init = false;
        int style = 0;
        std::function<void(const engine::Json&)> initOk;
        ErrorFn onError;
        std::function<void(int)> onSuccess;
    };
    // An answer waiting for the main thread, with the line it writes.
    struct Answered {
        engine::Json line;
        std::function<void()> deliver;
    };

    std::unique_ptr<engine::AdSdk> inner_;
    Mode mode_;
    std::mutex mutex_;
    std::deque<Answered> answered_;
    std::deque<Request> open_;  // replay: requests in the order the game made them
};
