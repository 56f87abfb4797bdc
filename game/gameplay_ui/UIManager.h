#pragma once
// The gameplay scene's heads-up display: the main menu (level label, the start button that pops in and
// pulses, the blinking hint), the cream option panel shown once per layer to fill with its pour bar,
// the glitter option panel and the pull-up button that lifts the finished cake.

#include "game/core/Singleton.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace fe {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
struct PointerEventData;
} // namespace fe

namespace frostova {

class UICreamButton;
class UIGlitterButton;

class UIManager : public fe::Component {
public:
    static fe::Ref<UIManager> instance;

    fe::Ref<fe::CanvasGroup> mainMenuCanvasGroup;
    fe::Ref<fe::RectTransform> startButtonRect; // its parent object is the start button's container
    fe::Ref<fe::GameObject> levelCountHolder;
    fe::Ref<fe::Text> levelCountText;
    fe::Ref<fe::Text> tapToStartText;
    fe::Ref<fe::Image> creamBG;
    fe::Ref<fe::CanvasGroup> creamOptionCanvasGroup;
    fe::Ref<fe::GameObject> creamOptionsHolder;
    fe::Ref<fe::CanvasGroup> creamPourSliderCanvasGroup;
    std::vector<fe::Ref<fe::GameObject>> creamBars;    // bar frames: [0] for 2 layers, [1] for 3
    std::vector<fe::Ref<fe::Slider>> creamPourSlider;  // one per layer
    std::vector<fe::Ref<fe::Image>> creamSliderImages; // the coloured fill of each
    fe::Ref<fe::CanvasGroup> glitterOptionCanvasGroup;
    fe::Ref<fe::Image> glitterBG;
    fe::Ref<fe::GameObject> glitterOptionsHolder;
    fe::Ref<fe::GameObject> pullUpBtn;
    std::vector<fe::Ref<UICreamButton>> creamOptionBtns;
    std::vector<fe::Ref<UIGlitterButton>> glitterOptionBtns;
    glm::vec3 pullUpStartPos{0.0f};   // viewport position of the press on the pull-up button
    glm::vec3 pullUpCurrentPos{0.0f}; // and of the last drag

    // Bound to the start button.
    void OnClickStart();
    void ShowCreamOptions();
    void OnCreamSelect(int index);
    void UpdatePourSlider(float value);
    void OnGlitterSelect(int index);
    // Bound to the pull-up button's pointer-down and drag.
    void OnPointerDownPullUp(const fe::PointerEventData& event);
    void OnDragPullUp(const fe::PointerEventData& event);
    void OnPullUp();

    // "LEVEL 01" for the first level played.
    static std::string LevelLabel(int playedLevels);

protected:
    void Awake() override { Singleton::Claim(instance, this, Singleton::Kind::LastWins); }
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMainMenu();
    void OnMainMenuShown();
    void PulseStart();
    void OnStickerPlaceComplete();
    void OnCreamPourComplete();
    void OnGlitterPourComplete();
    void SetupCreamUIOptions();
    void SetupGlitterUIOptions();
    fe::Routine _ShowGlitterHolder();
    fe::Routine _HideGlitterHolder();
    glm::vec3 ViewportOf(const fe::PointerEventData& event) const;
};

} // namespace frostova
