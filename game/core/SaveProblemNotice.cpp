#include "game/core/SaveProblemNotice.h"

#include "game/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace frostova {

fe::Ref<SaveProblemNotice> SaveProblemNotice::instance;

void SaveProblemNotice::Awake() {
    Singleton::Claim(instance, this, Singleton::Kind::LastWins);
}

void SaveProblemNotice::Start() {
    if (group) group->SetAlpha(0.0f);
}

void SaveProblemNotice::Update() {
    if (shown_) return;
    const std::string& problem = gameObject()->OwnerWorld().Service<fe::Prefs>().SaveProblem();
    if (problem.empty()) return;
    shown_ = true;
    Tell("Progress cannot be saved: " + problem);
}

void SaveProblemNotice::Tell(const std::string& message) {
    if (label) label->SetText(message);
    if (!group) return;
    auto& tweens = gameObject()->OwnerWorld().Service<fe::TweenManager>();
    tweens.KillTarget(group.Get());
    fe::TweenAlpha(group.Get(), 1.0f, 0.4f);
    fe::TweenAlpha(group.Get(), 0.0f, 0.6f).SetDelay(shownFor);
}

} // namespace frostova
