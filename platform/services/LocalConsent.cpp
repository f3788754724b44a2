#include "platform/services/LocalConsent.h"

#include <algorithm>

namespace platform {

LocalConsent::LocalConsent(engine::MainThreadQueue& queue, Options options)
    : queue_(queue), options_(std::move(options)), thread_([this] { serve(); }) {}

LocalConsent::~LocalConsent() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LocalConsent::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || (!jobs_.empty() && !held_); });
        if (jobs_.empty() || held_) return;  // stopping, with nothing left to answer (a held answer never comes)
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void LocalConsent::runOnServiceThread(std::function<std::optional<ServiceError>()> work, ServiceDone done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back([this, work = std::move(work), done = std::move(done)] {
            std::optional<ServiceError> error = work();
            queue_.post([done, error] {
                if (done) done(error);
            });
        });
    }
    changed_.notify_all();
}

void LocalConsent::requestInfoUpdate(const ConsentRequest& request, ServiceDone done) {
    std::optional<ServiceError> injected = infoFailures.take();
    bool testDevice = std::find(request.testDeviceHashedIds.begin(), request.testDeviceHashedIds.end(),
                                options_.deviceHashedId) != request.testDeviceHashedIds.end();
    std::string geography = testDevice && !request.debugGeography.empty() ? request.debugGeography : options_.geography;
    runOnServiceThread(
        [this, injected, geography]() -> std::optional<ServiceError> {
            if (injected) return injected;
            std::lock_guard lock(mutex_);
            if (status_ != ConsentStatus::Obtained)
                status_ = geography == "EEA" ? ConsentStatus::Required : ConsentStatus::NotRequired;
            return std::nullopt;
        },
        std::move(done));
}

void LocalConsent::loadAndShowFormIfRequired(ServiceDone done) {
    std::optional<ServiceError> injected = formFailures.take();
    runOnServiceThread(
        [this, injected]() -> std::optional<ServiceError> {
            if (injected) return injected;
            std::lock_guard lock(mutex_);
            if (status_ == ConsentStatus::Unknown) return ServiceError{1, "consent information was not updated"};
            if (status_ == ConsentStatus::Required) {
                ++formsShown_;
                status_ = ConsentStatus::Obtained;
            }
            return std::nullopt;
        },
        std::move(done));
}

ConsentStatus LocalConsent::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

int LocalConsent::formsShown() const {
    std::lock_guard lock(mutex_);
    return formsShown_;
}

void LocalConsent::waitForAnswers() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return (jobs_.empty() || held_) && !busy_; });
}

void LocalConsent::holdAnswers(bool hold) {
    {
        std::lock_guard lock(mutex_);
        held_ = hold;
    }
    changed_.notify_all();
}

}  // namespace platform
