#pragma once
// The follower counter of the shop: shows the stored count, and when the shop opens after a scored
// level the count grows by a draw that depends on the stars, while the popularity arrow turns and
// takes a colour that tells how the last order went.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace fe {
class Image;
class Prefs;
class Text;
} // namespace fe

namespace frostova {

class FollowerManager : public fe::Component {
public:
    fe::Ref<fe::Text> followerCountText;
    fe::Ref<fe::Image> popularityArrowImg;
    fe::Ref<fe::Image> glowImg;
    int followerCount = 0;
    const char* followerCountKey = "Frostova_followerCount";

    // Started by name 0.3 s after start-up.
    void UpdatePopularity();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFollowerCountComplete();
    fe::Prefs& Prefs() const;

    fe::Tween arrowPunch_;
};

} // namespace frostova
