#pragma once
// One star of the results screen's star row: the empty outline that always shows, and the filled star
// over it that pops in when the star is earned.

#include "engine/core/Ref.h"

namespace fe {
class Image;
}

namespace frostova {

struct UIStar {
    fe::Ref<fe::Image> BackgroundImage; // never changed by code
    fe::Ref<fe::Image> StarImage;
};

} // namespace frostova
