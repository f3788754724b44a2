#pragma once
#include <string>
#include <vector>

#include "platform/services/ServiceError.h"

namespace platform {

struct ConsentRequest {
    bool underAgeOfConsent = false;
    std::string debugGeography;  // "EEA" to test the consent form; applies to the test devices only
    std::vector<std::string> testDeviceHashedIds;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The consent service. Its answers may come from a thread of its own; an implementation hands
// them to the main-thread queue, so the game's callbacks always run on the main thread.
class Consent {
public:
    virtual ~Consent() = default;
    virtual void requestInfoUpdate(const ConsentRequest& request, ServiceDone done) = 0;
    // Answers when the form was dismissed, or at once when none is required.
    virtual void loadAndShowFormIfRequired(ServiceDone done) = 0;
    virtual ConsentStatus status() const = 0;
};

}  // namespace platform
