/*
 * Builds tweens for the opacity, colour and rectangle placement of UI objects. Each call goes
 * through TweenValue with the object as target, and the lambdas keep a raw pointer to that same
 * object, so it must not be null and its death ends the tween.
 */
#include "engine/tween/UiTweens.h"

namespace fe {

// --- alpha and colour

Tween TweenAlpha(CanvasGroup* group, float alpha, float duration) {
    return TweenValue<float>(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

Tween TweenAlpha(Graphic* graphic, float alpha, float duration) {
    return TweenValue<float>(
        graphic, [graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha,
        duration);
}

Tween TweenColor(Graphic* graphic, const glm::vec4& color, float duration) {
    // All four components are set together on each step, so another tween on the same colour would
    // compete with this one.
    return TweenValue<glm::vec4>(
        graphic, [graphic] { return graphic->Color(); },
        [graphic](const glm::vec4& c) { graphic->SetColor(c); }, color, duration);
}

// --- rectangle placement

Tween TweenAnchorPos(RectTransform* rect, const glm::vec2& anchoredEnd, float duration) {
    return TweenValue<glm::vec2>(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); }, anchoredEnd, duration);
}

Tween TweenAnchorPosY(RectTransform* rect, float anchoredEndY, float duration) {
    return TweenValue<float>(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) {
            // X is read again on each step, so something else can move it meanwhile. At (10, 0),
            // heading for 100, a progress of 0.5 writes (10, 50).
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        anchoredEndY, duration);
}

Tween TweenSize(RectTransform* rect, const glm::vec2& sizeEnd, float duration) {
    return TweenValue<glm::vec2>(
        rect, [rect] { return rect->SizeDelta(); }, [rect](const glm::vec2& s) { rect->SetSizeDelta(s); },
        sizeEnd, duration);
}

Tween TweenPivot(RectTransform* rect, const glm::vec2& pivotEnd, float duration) {
    // Both pivot components are replaced on each step; use TweenPivotY when X has to stay free.
    return TweenValue<glm::vec2>(
        rect, [rect] { return rect->Pivot(); }, [rect](const glm::vec2& p) { rect->SetPivot(p); }, pivotEnd,
        duration);
}

Tween TweenPivotY(RectTransform* rect, float pivotEndY, float duration) {
    return TweenValue<float>(
        rect, [rect] { return rect->Pivot().y; },
        [rect](float y) {
            // Writes back the current X, because SetPivot takes both components and a saved X
            // would undo changes made during the tween.
            rect->SetPivot({rect->Pivot().x, y});
        },
        pivotEndY, duration);
}

} // namespace fe
