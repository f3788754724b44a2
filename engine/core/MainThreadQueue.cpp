/*
 * Hands callbacks from any thread to the one that drains, in the order they were posted.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

int MainThreadQueue::drain(const ErrorHandler& onError) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets callbacks run without the lock, so one that posts again does
        // not deadlock.
        batch.swap(pending_);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            batch[i]();
        } catch (...) {
            if (onError) {
                onError(std::current_exception());
                continue;
            }
            // The callbacks after the one that threw still run, on the next drain.
            std::lock_guard lock(mutex_);
            // The rest goes in front of anything posted meanwhile, which keeps the order. If the
            // second of three throws, only the third is put back.
            pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                            std::make_move_iterator(batch.end()));
            throw;
        }
    }
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
