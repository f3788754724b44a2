#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one line, in scene order: top to bottom (vertical) or left to right (horizontal),
// `spacing` canvas pixels apart. Across the line each child is aligned by childAlignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

protected:
    explicit LinearLayoutGroup(bool vertical, const char* typeName) : vertical_(vertical), typeName_(typeName) {}
    void arrange(const std::vector<GameObject*>& children, Rect inner) override;

private:
    bool vertical_;
    const char* typeName_;
};

}  // namespace engine
