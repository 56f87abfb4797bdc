#pragma once
// Tween shortcuts for UI widgets: canvas-group and graphic alpha, graphic colour, and a rectangle's
// anchored position, size and pivot. Each targets the widget it moves, so a tween ends silently when
// its widget dies and TweenManager::KillTarget(widget) finds it.

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace fe {

// --- alpha and colour
Tween TweenAlpha(CanvasGroup* group, float alpha, float duration);
Tween TweenAlpha(Graphic* graphic, float alpha, float duration);
Tween TweenColor(Graphic* graphic, const glm::vec4& color, float duration);

// --- rectangle placement
Tween TweenAnchorPos(RectTransform* rect, const glm::vec2& anchoredEnd, float duration);
Tween TweenAnchorPosY(RectTransform* rect, float anchoredEndY, float duration);
// The size delta (the whole size for point anchors).
Tween TweenSize(RectTransform* rect, const glm::vec2& sizeEnd, float duration);
Tween TweenPivot(RectTransform* rect, const glm::vec2& pivotEnd, float duration);
Tween TweenPivotY(RectTransform* rect, float pivotEndY, float duration);

} // namespace fe
