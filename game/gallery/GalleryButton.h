#pragma once
// The top bar's gallery button: opens the photo gallery over whatever scene is shown.

#include "engine/core/Component.h"

namespace frostova {

class GalleryButton : public fe::Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace frostova
