#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "platform/services/Consent.h"
#include "platform/services/FailureSwitch.h"

namespace platform {

// Consent without a network, working on a thread of its own as the real service does. A form is
// required in the EEA (the device's geography, or the debug geography on a listed test device)
// until the player has answered it; the stand-in's player accepts at once.
class LocalConsent final : public Consent {
public:
    struct Options {
        std::string geography = "other";  // "EEA" or anything else
        std::string deviceHashedId;       // matched against the request's test devices
    };

    LocalConsent(engine::MainThreadQueue& queue, Options options);
    LocalConsent(const LocalConsent&) = delete;
    LocalConsent& operator=(const LocalConsent&) = delete;
    ~LocalConsent() override;

    void requestInfoUpdate(const ConsentRequest& request, ServiceDone done) override;
    void loadAndShowFormIfRequired(ServiceDone done) override;
    ConsentStatus status() const override;

    // Blocks until the service's threads have posted their answers (tests, shutdown), or until
    // only held ones are left.
    void waitForAnswers();
    // A test control: while held, requests wait unanswered, as from a service that never answers;
    // released, they are answered in order.
    void holdAnswers(bool hold);
    int formsShown() const;

    FailureSwitch infoFailures;
    FailureSwitch formFailures;

private:
    // Requests are served one after another, in the order asked, on the service thread.
    void runOnServiceThread(std::function<std::optional<ServiceError>()> work, ServiceDone done);
    void serve();

    engine::MainThreadQueue& queue_;
    Options options_;
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    int formsShown_ = 0;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform
