#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <utility>

namespace engine {

// A timed routine: a coroutine that waits in real time between its steps.
//
//   engine::Routine Foo::blink() {
//       co_await engine::waitSeconds(0.5f);
//       co_await engine::nextFrame();
//   }
//
// Routines are started on a component (Component::startRoutine) and resumed by the frame loop,
// also while the game is paused and while their object is hidden.
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0.0f;  // real time to wait before the next resume; 0 = next frame
        std::exception_ptr error;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from a pool that keeps what finished routines gave back: a routine started
        // for every hit (a shot in flight) asks the heap for nothing once the pool has grown.
        static void* operator new(std::size_t size) { return framePool().allocate(size); }
        static void operator delete(void* frame, std::size_t size) { framePool().deallocate(frame, size); }
    };
    // Main thread only, as every routine; never destroyed, so a routine that outlives the program's
    // statics can still give its frame back.
    static std::pmr::memory_resource& framePool();
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next wait; returns the real time it asks to wait, or a negative value when done.
    float resume();

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitSeconds nextFrame() { return {0.0f}; }

inline std::pmr::memory_resource& Routine::framePool() {
    static auto* pool = new std::pmr::unsynchronized_pool_resource();
    return *pool;
}

inline float Routine::resume() {
    if (done()) return -1.0f;
    handle_.promise().waitSeconds = 0.0f;
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return handle_.done() ? -1.0f : handle_.promise().waitSeconds;
}

}  // namespace engine
