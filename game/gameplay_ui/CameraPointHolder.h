#pragma once
// The four camera anchors a cake model carries for the camera rig: the opening view, the pour, the
// pull-up and photo mode. Each anchor gives a position and an orientation.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace frostova {

class CameraPointHolder : public fe::Component {
public:
    fe::Ref<fe::Transform> camInitialPos;
    fe::Ref<fe::Transform> camPourPos;
    fe::Ref<fe::Transform> camPullUpPos;
    fe::Ref<fe::Transform> camPhotoModePos;
    fe::Ref<fe::Transform> camPivot; // the rig's pivot, as the editor tools cache it
};

} // namespace frostova
