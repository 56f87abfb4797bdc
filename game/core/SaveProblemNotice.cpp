/*
 * Polls the preferences service each frame until it reports a save problem, then shows the banner
 * a single time.
 */
#include "game/core/SaveProblemNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace frostova {

void SaveProblemNotice::Start() {
    if (group) group->SetAlpha(0.0f);
}

void SaveProblemNotice::Update() {
    if (shown_) return;
    const std::string& problem = gameObject()->OwnerWorld().Service<fe::Prefs>().SaveProblem();
    if (problem.empty()) return;
    // Set before the null checks below, so a notice without a label or group still ends the
    // polling.
    shown_ = true;
    if (label) label->SetText("Progress cannot be saved: " + problem);
    if (!group) return;
    fe::TweenAlpha(group.Get(), 1.0f, 0.4f);
    fe::TweenAlpha(group.Get(), 0.0f, 0.6f).SetDelay(shownFor);
}

} // namespace frostova
