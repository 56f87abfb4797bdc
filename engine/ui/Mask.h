#pragma once
// Clips the children of its rectangle to that rectangle (a scissor rectangle in screen pixels, so it
// expects an unrotated element). Disabling the component lets the children draw unclipped again.

#include "engine/core/Component.h"

namespace fe {

class Mask : public Component {
public:
    // Whether the mask's own graphic (the panel behind the list) is drawn.
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace fe
