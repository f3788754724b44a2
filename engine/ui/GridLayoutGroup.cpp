/*
 * Arranges children in rows of equal cells. The column count is settled first, from it the rows
 * and the size of the whole block, which is then aligned within the inner rect before each child
 * is placed by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PropertyReader.h"

namespace engine {

void GridLayoutGroup::arrange(const std::vector<GameObject*>& children, Rect inner) {
    if (children.empty()) return;
    int count = static_cast<int>(children.size());
    int perRow = columns;
    if (perRow <= 0) {
        float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of zero or
        // less can't be divided by and puts all children in one row.
        perRow = step > 0.0f ? static_cast<int>(std::floor((inner.w + spacing.x) / step)) : count;
    }
    // At least 1 keeps the divisions below valid; at most count makes a short single row align by
    // the cells it really uses.
    perRow = std::clamp(perRow, 1, count);
    // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
    int rows = (count + perRow - 1) / perRow;

    float blockW = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
    float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    Vec2 align = alignmentFractions(childAlignment);
    float x0 = inner.x + (inner.w - blockW) * align.x;
    float y0 = inner.y + (inner.h - blockH) * align.y;
    for (int i = 0; i < count; ++i) {
        float col = static_cast<float>(i % perRow), row = static_cast<float>(i / perRow);
        place(*children[static_cast<std::size_t>(i)],
              {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y)}, cellSize);
    }
}

void GridLayoutGroup::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "GridLayoutGroup");
    readLayoutProps(props);
    props.read("cellSize", cellSize, PropertyReader::Range::NonNegative);
    props.read("spacing", spacing);
    props.read("columns", columns);
    if (columns < 0) props.fail("columns", "must be 0 (as many as fit) or more");
    props.finish();
}

}  // namespace engine
