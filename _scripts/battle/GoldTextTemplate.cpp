/*
 * Runs one pooled reward label through a showing. spawnAt clears the timers, places the element
 * and shows it, fixedUpdate lifts it step by step, and initObject hides it once its time is up.
 * setLook touches neither the timers nor the visibility.
 */
#include "_scripts/battle/GoldTextTemplate.h"

#include "_scripts/record/UtilityMethods.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GoldTextTemplate::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "GoldTextTemplate");
    reader.readComponent("text", text);
    reader.readComponent("icon", icon);
    reader.read("spawnLength", spawnLength, engine::PropertyReader::Range::Positive);
    reader.finish();
}

void GoldTextTemplate::spawnAt(engine::Vec3 worldPoint) {
    // An element hidden early from elsewhere still holds its old timers, so they are cleared
    // before each showing.
    initObject();
    UtilityMethods::MoveUiElementToWorldPosition(gameObject(), worldPoint);
    gameObject().setActive(true);
}

void GoldTextTemplate::setLook(const std::string& iconSprite, float iconScale, engine::Color color, float fontSize) {
    if (icon != nullptr) {
        icon->sprite = iconSprite;
        icon->gameObject().rect.scale = iconScale;
    }
    if (text != nullptr) {
        text->color = color;
        text->fontSize = fontSize;
    }
}

void GoldTextTemplate::fixedUpdate() {
    const float s = engine::Time::fixedDeltaTime;
    // moveAmt is the shift of one step and keeps growing: with a fixed step of 0.02 the first
    // three shifts are 0.018, 0.036 and 0.054.
    moveAmt += moveSpeed * s;
    // The canvas is y-down: rising is a smaller y.
    gameObject().rect.anchoredPosition.y -= moveAmt;
    spawnCounter += s;
    if (spawnCounter >= spawnLength) initObject();
}

void GoldTextTemplate::initObject() {
    spawnCounter = 0.0f;
    moveAmt = 0.0f;
    gameObject().setActive(false);
}
