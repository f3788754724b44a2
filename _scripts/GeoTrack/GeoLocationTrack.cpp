/*
 * Keeps one GeoLocationTrack alive across scenes through Instance, and lets SendAttributionEvent
 * pass the device's region on once, with a stored preference as its memory.
 */
#include "_scripts/GeoTrack/GeoLocationTrack.h"

#include "_scripts/online/AttributionEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/services/DeviceFacts.h"

GeoLocationTrack* GeoLocationTrack::Instance = nullptr;

GeoLocationTrack::~GeoLocationTrack() {
    // A hidden duplicate is destroyed through here too, and must leave the survivor's pointer
    // alone.
    if (Instance == this) Instance = nullptr;
}

void GeoLocationTrack::awake() {
    if (Instance != nullptr && Instance != this) {
        gameObject().setActive(false);
        return;
    }
    Instance = this;
    engine().dontDestroyOnLoad(gameObject());
}

void GeoLocationTrack::SendAttributionEvent() {
    const platform::Services& services = platform::Services::current();
    if (services.preferences == nullptr || services.preferences->getInt(kSentKey, 0) != 0) return;
    const std::string region = services.deviceFacts != nullptr ? services.deviceFacts->regionDisplayName() : std::string();
    AttributionEvents::CallCustomEvent(AttributionEvents::token(&platform::ServiceSettings::attributionEventGetCountry),
                                       "get_country", region);
    // Written even when the region name was empty, so that case is not tried again either.
    services.preferences->setInt(kSentKey, 1);
    services.preferences->flush();
}
