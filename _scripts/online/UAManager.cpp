#include "_scripts/online/UAManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/InstallAttribution.h"

void UAManager::start() {
    const platform::Services& services = platform::Services::current();
    if (services.installAttribution == nullptr || services.settings == nullptr) return;
    // The key stays out of the log, and so does any answer's detail that might echo it.
    services.installAttribution->start(services.settings->installAttributionDevKey, engine().app.identifier,
                                       [](const std::optional<platform::ServiceError>& error) {
                                           if (error) engine::Log::warning("install attribution did not start");
                                       });
}
