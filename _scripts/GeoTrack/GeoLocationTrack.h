#pragma once
#include "engine/core/Component.h"

// Reports the device's region to the attribution service, once per install. The first copy wins
// and survives scene changes; a later one hides its own object.
class GeoLocationTrack : public engine::Component {
public:
    static GeoLocationTrack* Instance;
    // Local preference: 1 once the country event was sent.
    static constexpr const char* kSentKey = "GetCountryEvent";

    ~GeoLocationTrack() override;
    void awake() override;

    // Sends "get_country" with the display name of the device's region (no network lookup), unless
    // this install sent it before. Nothing in the game calls it.
    void SendAttributionEvent();
};
