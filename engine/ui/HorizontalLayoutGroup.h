#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false, "HorizontalLayoutGroup") {}
};

}  // namespace engine
