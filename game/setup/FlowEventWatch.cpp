/*
 * Pairs each event name with a function that subscribes to the matching member of the hub, and
 * counts raises per name in a shared map. Poll runs through the table once when it meets a new
 * hub, the listeners add to the map, and Count reads it. Names and IsKnown use the same table, so
 * a new entry there serves them all.
 */
#include "game/setup/FlowEventWatch.h"

#include "game/core/GameFlowManager.h"

#include <algorithm>
#include <functional>

namespace frostova {

namespace {

using Counts = std::map<std::string, int>;

// Events carry different arguments; each listener just counts.
template <class... Args>
void Count(fe::Event<Args...>& event, const std::string& name, const std::shared_ptr<Counts>& counts) {
    // The listener holds the map weakly: after the watch is gone the lock fails and a late event
    // is ignored.
    event.Subscribe([name, weak = std::weak_ptr<Counts>(counts)](Args...) {
        if (auto alive = weak.lock()) ++(*alive)[name];
    });
}

struct Entry {
    std::string name;
    std::function<void(GameFlowManager&, const std::string&, const std::shared_ptr<Counts>&)> subscribe;
};

// The member pointer is a template argument, so the lambda captures nothing and events with
// different argument types all yield the same Entry type, which lets them share one table.
template <auto Member>
Entry Of(const char* name) {
    return {name, [](GameFlowManager& hub, const std::string& n, const std::shared_ptr<Counts>& counts) {
                Count(hub.*Member, n, counts);
            }};
}

const std::vector<Entry>& Table() {
    static const std::vector<Entry> table{
        Of<&GameFlowManager::OnGameStartEvent>("OnGameStartEvent"),
        Of<&GameFlowManager::OnStickerSelectEvent>("OnStickerSelectEvent"),
        Of<&GameFlowManager::OnStickerPlaceCompleteEvent>("OnStickerPlaceCompleteEvent"),
        Of<&GameFlowManager::OnCreamSelect>("OnCreamSelect"),
        Of<&GameFlowManager::OnCreamPourCompleteEvent>("OnCreamPourCompleteEvent"),
        Of<&GameFlowManager::OnGlitterSelectEvent>("OnGlitterSelectEvent"),
        Of<&GameFlowManager::OnGlitterPourCompleteEvent>("OnGlitterPourCompleteEvent"),
        Of<&GameFlowManager::OnGlitterPourFinishEvent>("OnGlitterPourFinishEvent"),
        Of<&GameFlowManager::OnReadyToPullEvent>("OnReadyToPullEvent"),
        Of<&GameFlowManager::OnPullUpEvent>("OnPullUpEvent"),
        Of<&GameFlowManager::OnPhotoModeStartEvent>("OnPhotoModeStartEvent"),
        Of<&GameFlowManager::OnPhotoModeEndEvent>("OnPhotoModeEndEvent"),
        Of<&GameFlowManager::OnGameCompleteEvent>("OnGameCompleteEvent"),
        Of<&GameFlowManager::OnTargetReferenceEvent>("OnTargetReferenceEvent"),
    };
    return table;
}

} // namespace

bool FlowEventWatch::IsKnown(std::string_view name) {
    const auto& table = Table();
    return std::any_of(table.begin(), table.end(), [name](const Entry& e) { return e.name == name; });
}

const std::vector<std::string>& FlowEventWatch::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Entry& e : Table())
            all.push_back(e.name);
        return all;
    }();
    return names;
}

void FlowEventWatch::Poll() {
    GameFlowManager* hub = GameFlowManager::instance.Get();
    // Subscribing to the same hub twice would count each raise twice. Events raised before the hub
    // is first polled are not counted.
    if (!hub || hub == watched_.Get()) return;
    watched_ = hub;
    // Counts carry over to a new hub: two raises on the first and one on the next give 3.
    for (const Entry& e : Table())
        e.subscribe(*hub, e.name, counts_);
}

int FlowEventWatch::Count(const std::string& name) const {
    auto it = counts_->find(name);
    return it == counts_->end() ? 0 : it->second;
}

} // namespace frostova
