#pragma once
// Carried by every cake model: how many cream layers the cake takes, whether it can carry glitter, and
// where the level's dress goes. On start-up it places the current level's dress.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace frostova {

struct CakeItemData;

class CakeItem : public fe::Component {
public:
    int LayerCount = 1;
    fe::Ref<fe::Transform> decorationHolder;
    std::vector<fe::Ref<fe::GameObject>> Decorations;
    bool canHaveGlitter = true;

    // Takes the authored values of a catalogue cake model.
    void Apply(const CakeItemData& data);

protected:
    void Start() override;
};

} // namespace frostova
