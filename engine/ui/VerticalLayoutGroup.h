#pragma once
// Children stacked top to bottom.

#include "engine/ui/LinearLayoutGroup.h"

namespace fe {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace fe
