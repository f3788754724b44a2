/*
 * Appends events to a file as single lines of JSON. The line is built first, without the lock; the
 * mutex then covers creating the folder and file and writing, so lines from several threads
 * sharing this object do not mix.
 */
#include "platform/services/EventLog.h"

#include <chrono>
#include <fstream>

#include <date/date.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/UserOnlyFile.h"

namespace platform {

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {}

bool EventLog::append(std::string_view service, std::string_view event, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json line;
    line["time"] = date::format("%FT%TZ", date::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    line["service"] = service;
    line["event"] = event;
    line["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced where dump() would
    // otherwise throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard lock(mutex_);
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    // Made the user's alone before the stream opens it, as every file of the data directory.
    if (int fd = openUserOnly(file_, O_WRONLY | O_CREAT | O_APPEND); fd >= 0) ::close(fd);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    // Flushed before the check, so that an error in writing buffered text also shows in the
    // stream's state.
    out.flush();
    if (!out) {
        engine::Log::warning("event log: cannot write " + file_.string());
        return false;
    }
    return true;
}

}  // namespace platform
