#pragma once
// Fades and gates a whole branch of the UI: its alpha multiplies down through nested groups, and
// `interactable` / `blocksRaycasts` switched off anywhere above a widget turn its input off.

#include "engine/core/Component.h"

namespace fe {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    // A group that ignores its parents starts a fresh chain (alpha and input).
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Whether the groups on an object and its ancestors let its widgets take input.
    static bool AllowsInteraction(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace fe
