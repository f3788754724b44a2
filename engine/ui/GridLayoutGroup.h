#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells, filling rows left to right, top to bottom. The number of columns is
// `columns`, or when 0 as many as fit the inner width (at least one).
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    int columns = 0;

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

protected:
    void arrange(const std::vector<GameObject*>& children, Rect inner) override;
};

}  // namespace engine
