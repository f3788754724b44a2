#include "platform/services/LocalAnalytics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace platform {
namespace {

bool isEventName(const std::string& name) {
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool isParameterList(const nlohmann::ordered_json& parameters) {
    if (!parameters.is_object()) return false;
    return std::all_of(parameters.begin(), parameters.end(),
                       [](const auto& value) { return value.is_string() || value.is_number(); });
}

}  // namespace

void LocalAnalytics::checkDependencies(std::function<void(bool available)> done) {
    queue_.post([done = std::move(done), available = available_] {
        if (done) done(available);
    });
}

void LocalAnalytics::logEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    if (!isEventName(name)) {
        engine::Log::warning("analytics: dropped an event with an invalid name: " + name);
        return;
    }
    if (!isParameterList(parameters)) {
        engine::Log::warning("analytics: dropped " + name + ": parameters must be texts and numbers");
        return;
    }
    log_.append("analytics", name, parameters);
}

void LocalAnalytics::setPushMessageHandlers(PushTokenHandler onToken, PushMessageHandler onMessage) {
    onPushToken_ = std::move(onToken);
    onPushMessage_ = std::move(onMessage);
}

void LocalAnalytics::reportUncaughtException(const std::string& what) {
    if (!crashReportingFatal_) return;
    log_.append("analytics", "crash", nlohmann::ordered_json{{"fatal", true}, {"exception", what}});
}

void LocalAnalytics::deliverPushToken(const std::string& token) {
    queue_.post([this, token] {
        if (onPushToken_) onPushToken_(token);
    });
}

void LocalAnalytics::deliverPushMessage(const std::string& sender) {
    queue_.post([this, sender] {
        if (onPushMessage_) onPushMessage_(sender);
    });
}

}  // namespace platform
