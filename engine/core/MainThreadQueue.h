#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Callbacks from other threads (online services) are posted here and run by the frame loop on the
// main thread. A callback posted while the queue is being drained runs on the next frame, so an
// answer never arrives inside the call that asked for it.
class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    // Runs what was queued before this call; returns how many ran. A callback that throws hands
    // its exception to `onError` and the drain goes on; without `onError` the exception leaves
    // the drain and the callbacks after it stay queued for the next one.
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    int drain(const ErrorHandler& onError = {});
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
