#pragma once
#include <string>

#include "_scripts/battle/WholeDigits.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}

// A reward text (or icon) over the battlefield: shown at a point of the world, it rises a little
// faster every physics step for spawnLength seconds of real time, without shrinking, then hides,
// which hands it back to the pool.
class GoldTextTemplate : public engine::Component {
public:
    // From the scene, each optional: the text and the icon it shows.
    engine::Text* text = nullptr;
    engine::Image* icon = nullptr;
    float spawnLength = 1.0f;

    // Shows the element over the screen point of `worldPoint`; it stays at that screen point.
    void spawnAt(engine::Vec3 worldPoint);
    // A reward's look: the icon's sprite and scale, the text's colour and size.
    void setLook(const std::string& iconSprite, float iconScale, engine::Color color, float fontSize);
    // Where the reward's digits are written before their short form is shown.
    WholeDigits digits;
    void fixedUpdate() override;
    // Both timers back to 0, hidden.
    void initObject();

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

private:
    float spawnCounter = 0.0f;
    float moveSpeed = 0.9f;
    float moveAmt = 0.0f;
};
