#include "game/shop/ShopPurchases.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace frostova {

namespace {

std::vector<int> Pending(const fe::Prefs& prefs, int upgradeCount) {
    std::vector<int> pending;
    const auto parsed = nlohmann::json::parse(prefs.GetString(ShopPurchases::pendingKey), nullptr, false);
    if (!parsed.is_array()) return pending;
    for (const auto& value : parsed)
        if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
            value.get<std::int64_t>() < upgradeCount)
            pending.push_back(value.get<int>());
    return pending;
}

} // namespace

bool ShopPurchases::Commit(fe::Prefs& prefs, const fe::SaveFile& save, const std::string& name,
                           const std::vector<int>& bought) {
    prefs.SetString(pendingKey, nlohmann::json(bought).dump());
    if (!prefs.Flush()) return false;
    if (save.Save(name, bought)) prefs.DeleteKey(pendingKey);
    return true;
}

std::vector<int> ShopPurchases::Reconcile(fe::Prefs& prefs, const fe::SaveFile& save, const std::string& name,
                                          int upgradeCount) {
    std::vector<int> bought = save.Load(name).value_or(std::vector<int>{});
    if (!prefs.HasKey(pendingKey)) return bought;
    bool finished = false;
    for (int index : Pending(prefs, upgradeCount))
        if (std::find(bought.begin(), bought.end(), index) == bought.end()) {
            bought.push_back(index);
            finished = true;
        }
    if (finished) fe::Log::Info("shop: a paid purchase missing from {} was added back", name);
    if (!finished || save.Save(name, bought)) prefs.DeleteKey(pendingKey);
    return bought;
}

} // namespace frostova
