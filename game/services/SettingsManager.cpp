#include "game/services/SettingsManager.h"

#include "game/core/Utility.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/ReducedMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace frostova {

namespace {

// A key that was never stored reads as 1, so both switches begin switched on. A stored value other
// than 1 counts as off.
bool StoredFlag(const char* key) {
    return fe::Prefs::Current().GetInt(key, 1) == 1;
}

void StoreFlag(const char* key, bool on) {
    fe::Prefs::Current().SetInt(key, on ? 1 : 0);
}

void PlayPop() {
    if (AudioManager::instance) AudioManager::instance->PlayPopSound();
}

} // namespace

bool SettingsManager::SFX() {
    return StoredFlag(sfxKey);
}

bool SettingsManager::HAPTIC() {
    return StoredFlag(hapticKey);
}

// --- lifecycle

void SettingsManager::Awake() {
    sfx = SFX();
    haptic = HAPTIC();
}

void SettingsManager::Start() {
    if (optionsCanvasGroup) optionsCanvasGroup->SetAlpha(0.0f);
    SetPanelInput(false);
    if (sfxImg) iconDefaultColor = sfxImg->Color();
    ColorSfxIcon();
    ColorHapticIcon();
    ColorMotionIcon();
}

void SettingsManager::OnDestroy() {
    Utility::KillTween(_sequence, false);
}

// --- drop-down

void SettingsManager::ToggleSettingsView() {
    PlayPop();
    // Stopped where it is: the opposite animation starts from there.
    Utility::KillTween(_sequence, false);
    if (isShown)
        CloseView();
    else
        OpenView();
    isShown = !isShown;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->ButtonEvent(ButtonName::SETTING);
}

void SettingsManager::CloseView() {
    // Input goes off before the fade begins, so an option can't be pressed while the panel
    // disappears.
    SetPanelInput(false);
    _sequence = fe::TweenManager::Current().CreateSequence();
    if (optionsCanvasGroup) _sequence.Append(fe::TweenAlpha(optionsCanvasGroup.Get(), 0.0f, 0.1f));
    if (optionsRect)
        _sequence.Join(fe::TweenAnchorPosY(optionsRect.Get(), 0.0f, 0.6f).SetEase(fe::Ease::OutQuad));
}

void SettingsManager::OpenView() {
    // The slide restarts from the top each time, even when a close was cut short; the alpha
    // carries on from its current value.
    if (optionsRect) optionsRect->SetAnchoredPosition({0.0f, 0.0f});
    SetPanelInput(true);
    _sequence = fe::TweenManager::Current().CreateSequence();
    if (optionsCanvasGroup) _sequence.Append(fe::TweenAlpha(optionsCanvasGroup.Get(), 1.0f, 0.3f));
    // Negative y moves the panel down: three options at the default width of 100 give -300. Null
    // entries count as well.
    float drop = -(width * static_cast<float>(optionTransforms.size()));
    if (optionsRect)
        _sequence.Join(fe::TweenAnchorPosY(optionsRect.Get(), drop, 0.2f).SetEase(fe::Ease::OutBack));
    for (std::size_t i = 0; i < optionTransforms.size(); ++i) {
        fe::Transform* option = optionTransforms[i];
        if (!option) continue;
        // Options start from nothing and pop up 0.1 s apart, so the third begins at 0.2 s. A
        // skipped null entry still uses up its time slot.
        option->SetLocalScale(glm::vec3(0.0f));
        _sequence.Insert(0.1f * static_cast<float>(i),
                         fe::TweenScale(option, 1.0f, 0.3f).SetEase(fe::Ease::OutBack));
    }
}

void SettingsManager::SetPanelInput(bool takesInput) {
    if (!optionsCanvasGroup) return;
    optionsCanvasGroup->SetInteractable(takesInput);
    optionsCanvasGroup->SetBlocksRaycasts(takesInput);
}

// --- toggles

void SettingsManager::OnClickSFX() {
    sfx = !sfx;
    StoreFlag(sfxKey, sfx);
    ColorSfxIcon();
    // After the store: the pop is heard when sound comes on and silent when it goes off.
    PlayPop();
    if (AudioManager::instance) AudioManager::instance->ToggleMusic(sfx);
}

void SettingsManager::OnClickHaptic() {
    haptic = !haptic;
    PlayPop();
    StoreFlag(hapticKey, haptic);
    ColorHapticIcon();
}

void SettingsManager::OnClickMotion() {
    auto& motion = gameObject()->OwnerWorld().Service<ReducedMotion>();
    motion.Store(!motion.On());
    PlayPop();
    ColorMotionIcon();
}

void SettingsManager::ColorMotionIcon() {
    if (motionImg)
        motionImg->SetColor(gameObject()->OwnerWorld().Service<ReducedMotion>().On() ? inactiveColor
                                                                                     : iconDefaultColor);
}

void SettingsManager::ColorSfxIcon() {
    if (sfxImg) sfxImg->SetColor(sfx ? iconDefaultColor : inactiveColor);
}

void SettingsManager::ColorHapticIcon() {
    if (hapticImg) hapticImg->SetColor(haptic ? iconDefaultColor : inactiveColor);
    // Start comes through here too, so the stored choice reaches the haptics layer at start-up and
    // not only after a click.
    gameObject()->OwnerWorld().Service<fe::Haptics>().SetEnabled(haptic);
}

} // namespace frostova
