#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {

class GameObject;
class PropertyReader;

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active UI children of its object inside the object's rect less the padding; the
// block of children is aligned by childAlignment. Inactive children take no room. The layout is
// applied every frame after the updates, and at once by applyLayout() for code that reads the
// positions right after a change.
//
// A placed child is anchored at the parent's top-left corner and keeps its pivot and its size
// (the cell size in a grid).
class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;

    void applyLayout();
    void lateUpdate() override { applyLayout(); }

protected:
    // `inner` is the free area in the group's own space (origin at its top-left corner).
    virtual void arrange(const std::vector<GameObject*>& children, Rect inner) = 0;
    static Vec2 sizeOf(const GameObject& child);
    static void place(GameObject& child, Vec2 topLeft, Vec2 size);
    void readLayoutProps(PropertyReader& props);
};

}  // namespace engine
