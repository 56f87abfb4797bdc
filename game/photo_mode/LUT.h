#pragma once
// One photo filter as the editor lists it: its lookup table, the picture on its button and the
// strength it is blended in at. Set makes it the photo's grade.

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace frostova {

struct LUT {
    std::string lutName; // nothing displays it
    std::shared_ptr<fe::Texture> lutTexture;
    std::shared_ptr<fe::Sprite> thumbnail;
    float amount = 1.0f; // written to LutAmount

    // Writes this filter into the post-processing feature of the filter manager and rebuilds it.
    void Set() const;
};

} // namespace frostova
