#pragma once
// Children side by side, left to right.

#include "engine/ui/LinearLayoutGroup.h"

namespace fe {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace fe
