#include "_scripts/screen/TutorialPointer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Canvas.h"

void TutorialPointer::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TutorialPointer");
    target = TutorialTarget::read(reader);
    reader.read("offset", offset);
    reader.finish();
}

// After the updates, so a list scrolled or a panel moved this frame is where it will be drawn.
void TutorialPointer::lateUpdate() {
    if (!engine().rendererDraws()) return;
    const auto point = target.screenPoint(engine());
    if (!point) return;
    const engine::Canvas canvas = engine::Canvas::of(engine());
    gameObject().rect.anchoredPosition = engine::Canvas::anchoredPositionAt(gameObject(), canvas.toCanvas(*point) + offset);
}
