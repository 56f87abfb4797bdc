#pragma once
// The results screen of the gameplay scene. When photo mode ends it plays one timed sequence: the photo
// pops in as a polaroid and a copy flies to the gallery button, the likes count up, the stars land, the
// order's payment counts into the cash and is credited, and the next button pops in and pulses. It
// saves the photo with its likes and shares it on request; next advances the level and returns to the
// shop. A screen that was handed no photo shows its placeholder and saves nothing.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace fe {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
struct Sprite;
} // namespace fe

namespace frostova {

class UIStarPanel;

class UIGameEnd : public fe::Component {
public:
    static fe::Ref<UIGameEnd> instance;

    fe::Ref<fe::Transform> heartIconTransform;
    fe::Ref<fe::ParticleSystem> heartParticle;
    fe::Ref<fe::Text> likeCountText;
    // For 3, 2 and 1 stars, in that order.
    std::vector<fe::Ref<fe::ParticleSystem>> emojiParticles;
    fe::Ref<fe::CanvasGroup> _canvasGroup;
    fe::Ref<fe::RectTransform> scPanel;
    fe::Ref<fe::Image> screenshotImg;
    fe::Ref<fe::Image> screenshotMoveImg;
    fe::Ref<fe::Transform> nextBtnTransform;
    fe::Ref<fe::Button> m_ShareButton;
    fe::Ref<fe::Transform> m_GalleryButton; // where the photo's copy flies to
    fe::Ref<UIStarPanel> m_StarPanel;
    fe::Ref<fe::Text> cashText;
    fe::Ref<fe::ParticleSystem> cashParticle;
    int likeCount = 0;

    // The square photo from photo mode's capture, shown on the results screen.
    void SetScreenShotImage(std::shared_ptr<fe::Sprite> sprite);
    void SetupGameEndScreen();
    // Bound to the next button.
    void OnClickNext();

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickShare();
    void ShowLikes();
    void DrawLikes();
    void SavePhoto();
    void ShowPayment();
    void OnCashCountStart();
    void OnCashCountComplete();
    static int PhotoId();

    std::shared_ptr<fe::Sprite> screenShot_;
    bool saved_ = false;      // the photo went to the gallery
    bool shareAsked_ = false; // share was pressed before the photo went to the gallery
    bool leaving_ = false;    // next was pressed: the counts still running start nothing
    fe::Tween heartPunch_;
    fe::Tween cashPunch_;
};

} // namespace frostova
