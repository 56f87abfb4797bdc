/*
 * Proposes the next decorating move by trying the cream, the glitter and the pull-up in that order
 * and returning the first whose widget is ready. Next is polled again and again, so a pick is
 * stored in cream_ or glitter_ and reused until Made clears it; a fresh pick at each poll would
 * keep drawing random numbers and change its mind. A different cake drops both picks.
 */
#include "game/setup/autoplay/DecoratingRule.h"

#include "game/core/GameManager.h"
#include "game/decorating/CakeEntity.h"
#include "game/setup/autoplay/AutoplayContext.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>

namespace frostova {

namespace {

// Options whose button is there to press (a used cream can leave the choice for good); none until one
// of them is ready, so a choice is only made once its panel is open.
std::vector<int> Offered(AutoplayContext& context, const std::vector<IngredientType>& options,
                         const std::function<const std::string&(IngredientType)>& buttonOf) {
    // Shown and ready are tracked apart. With three buttons active but none ready the result is
    // empty; as soon as one is ready all three are returned, so the pick is made from the full
    // choice.
    std::vector<int> offered;
    bool open = false;
    for (IngredientType option : options) {
        const std::string& name = buttonOf(option);
        auto found = context.widgets.FindAll(name);
        bool shown = std::any_of(found.begin(), found.end(),
                                 [](fe::RectTransform* w) { return w->gameObject()->ActiveInHierarchy(); });
        if (shown) offered.push_back(static_cast<int>(option));
        open = open || context.Ready(name);
    }
    return open ? offered : std::vector<int>{};
}

} // namespace

std::optional<std::string> DecoratingRule::CreamButton(AutoplayContext& context) {
    if (cream_) return cream_;
    const LevelData& level = GameManager::GetCurrentLevelData();
    const LevelDataContainer& master = GameManager::GetMasterData();
    // The return type is spelled out to pass on a reference into the master data. A deduced one
    // would be a copy, and the std::function would return a reference to a dead temporary.
    auto buttonOf = [&master](IngredientType t) -> const std::string& {
        return master.CreamOptions.at(static_cast<std::size_t>(t)).creamButton;
    };
    std::vector<int> offered = Offered(context, level.CreamOptions, buttonOf);
    if (offered.empty() || level.correctCreams.empty()) return std::nullopt;
    // The layer is clamped at both ends: a negative index counts as 0, and with two correct creams
    // layer 3 uses entry 1. Next has already made sure the cake exists.
    auto layer = static_cast<std::size_t>(std::max(0, CakeEntity::instance->currentLayerIndex));
    int correct = static_cast<int>(level.correctCreams[std::min(layer, level.correctCreams.size() - 1)]);
    cream_ = buttonOf(static_cast<IngredientType>(context.Pick(correct, offered)));
    return cream_;
}

std::optional<std::string> DecoratingRule::GlitterButton(AutoplayContext& context) {
    if (glitter_) return glitter_;
    const LevelData& level = GameManager::GetCurrentLevelData();
    const LevelDataContainer& master = GameManager::GetMasterData();
    auto buttonOf = [&master](IngredientType t) -> const std::string& {
        return master.GlitterOptions.at(static_cast<std::size_t>(t)).glitterButton;
    };
    std::vector<int> offered = Offered(context, level.GlitterOptions, buttonOf);
    if (offered.empty()) return std::nullopt;
    glitter_ =
        buttonOf(static_cast<IngredientType>(context.Pick(static_cast<int>(level.correctGlitter), offered)));
    return glitter_;
}

std::optional<AutoplayMove> DecoratingRule::Next(AutoplayContext& context) {
    const CakeEntity* cake = CakeEntity::instance;
    if (!cake || !GameManager::instance) return std::nullopt;
    if (cake != cake_) { // a new level
        cake_ = cake;
        cream_.reset();
        glitter_.reset();
    }
    // A cream that is picked but not ready does not block the stage; control falls through to the
    // glitter and the pull-up.
    if (auto cream = CreamButton(context); cream && context.Ready(*cream)) return AutoplayMove::Press(*cream);
    if (auto glitter = GlitterButton(context); glitter && context.Ready(*glitter))
        return AutoplayMove::Tap(*glitter);
    if (context.Ready("PullUpButton"))
        return AutoplayMove::Drag("PullUpButton", {0.0f, PullUpDrag}, PullUpSeconds);
    return std::nullopt;
}

void DecoratingRule::Made(const AutoplayMove& move, AutoplayContext&) {
    // Compared by name because the pull-up drag is reported here too and must leave both picks
    // alone.
    if (cream_ && move.widget == *cream_) cream_.reset(); // the next pour picks again
    if (glitter_ && move.widget == *glitter_) glitter_.reset();
}

} // namespace frostova
