#pragma once
// The gameplay screen's small panel that shows the order while the player decorates. For now it takes
// the order thumbnail that flew out of the shop into its own rectangle on start-up; the flight, the
// zoom and the hiding for the photo join it later.

#include "engine/core/Component.h"

namespace frostova {

class UITargetReference : public fe::Component {
public:
    bool isSetup = false; // the thumbnail has been taken over

protected:
    void Start() override;

private:
    void SetupUI();
};

} // namespace frostova
