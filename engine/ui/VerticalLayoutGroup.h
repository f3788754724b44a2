#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true, "VerticalLayoutGroup") {}
};

}  // namespace engine
