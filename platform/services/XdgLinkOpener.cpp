/*
 * Starts the opener program with posix_spawnp and hands the child to a detached thread that waits
 * for it, so the caller returns at once. That thread holds its own reference to the shared
 * Reapers, whose mutex and flag let the destructor silence later warnings.
 */
#include "platform/services/XdgLinkOpener.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

// What the reaping threads share with the opener: they may outlive it (a browser that stays in
// front keeps xdg-open waiting), and must not log once the program's log may be gone.
struct XdgLinkOpener::Reapers {
    std::mutex mutex;
    bool openerAlive = true;
};

XdgLinkOpener::XdgLinkOpener(std::filesystem::path shippedPages, std::string program)
    : LinkOpener(std::move(shippedPages)), reapers_(std::make_shared<Reapers>()), program_(std::move(program)) {}

XdgLinkOpener::~XdgLinkOpener() {
    std::lock_guard lock(reapers_->mutex);
    reapers_->openerAlive = false;
}

void XdgLinkOpener::launch(const std::string& address) {
    // argv takes pointers to mutable characters, so both texts are copied into local strings
    // first.
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        engine::Log::warning("could not open " + address + ": " + program_ + " did not start (" + std::strerror(error) + ")");
        return;
    }
    engine::Log::info("opening " + address + " in the browser");
    std::thread([child, address, reapers = reapers_] {
        int status = 0;
        pid_t done = 0;
        // A signal can interrupt the wait with EINTR while the child is still unreaped, so the
        // wait is repeated.
        do done = waitpid(child, &status, 0);
        while (done == -1 && errno == EINTR);
        // A child ended by a signal has no exit status: it counts as not opened and is reported as
        // -1.
        const bool opened = done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // Held through the warning, so the destructor cannot finish while one is being written.
        std::lock_guard lock(reapers->mutex);
        if (!opened && reapers->openerAlive)
            engine::Log::warning("could not open " + address + ": the browser's opener ended with status " +
                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }).detach();
}

}  // namespace platform
