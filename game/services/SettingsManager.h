#pragma once
// The settings drop-down of the top bar: a sound toggle, a haptics toggle and a reduce-motion toggle,
// kept in the preference store, and the reset-progress button. The sound flag gates every sound and the
// music; the haptics flag switches the haptics layer. Others read the flags through the static SFX() and
// HAPTIC(), which ask the store every time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <glm/vec4.hpp>

#include <vector>

namespace fe {
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace fe

namespace frostova {

class SettingsManager : public fe::Component {
public:
    fe::Ref<fe::RectTransform> optionsRect;
    fe::Ref<fe::CanvasGroup> optionsCanvasGroup;
    std::vector<fe::Ref<fe::Transform>> optionTransforms; // in display order
    fe::Ref<fe::Image> sfxImg;
    fe::Ref<fe::Image> hapticImg;
    fe::Ref<fe::Image> motionImg; // dimmed while motion is reduced
    glm::vec4 inactiveColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 iconDefaultColor{1.0f}; // taken from the sound icon on start-up
    static constexpr const char* sfxKey = "Frostova_SFX";
    static constexpr const char* hapticKey = "Frostova_HAPTIC";
    float width = 100.0f; // height of one option's slot, in reference units
    fe::Sequence _sequence;
    bool isShown = false;
    bool sfx = true;
    bool haptic = true;

    static bool SFX();
    static bool HAPTIC();

    void ToggleSettingsView();
    void OnClickSFX();
    void OnClickHaptic();
    void OnClickMotion();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CloseView();
    void OpenView();
    void SetPanelInput(bool takesInput);
    void ColorSfxIcon();
    void ColorHapticIcon();
    void ColorMotionIcon();
};

} // namespace frostova
