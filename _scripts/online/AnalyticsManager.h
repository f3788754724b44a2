#pragma once
#include "engine/core/Component.h"

// The analytics service's scene object. The newest copy wins: a later one destroys the older
// component, and the object of the one that stands survives scene changes.
class AnalyticsManager : public engine::Component {
public:
    static AnalyticsManager* Instance;

    ~AnalyticsManager() override;
    void awake() override;
};
