#pragma once
// A purchase changes two files: the cash in the preferences and the bought list in the save file. The
// preferences are its one commit point: the cash taken and the whole new list land there in one write,
// and only then is the save file written. A run killed between the two leaves the list in the
// preferences, and the next visit finishes the save file from it, so an upgrade is never free and cash
// is never taken for nothing.

#include "engine/platform/SaveFile.h"

#include <string>
#include <vector>

namespace fe {
class Prefs;
}

namespace frostova {

class ShopPurchases {
public:
    static constexpr const char* pendingKey = "Frostova_PendingPurchases";

    // `bought` is the list after this purchase, its cash already taken in `prefs`. False when the
    // preferences could not be written: then nothing of the purchase is kept on disk.
    static bool Commit(fe::Prefs& prefs, const fe::SaveFile& save, const std::string& name,
                       const std::vector<int>& bought);
    // The bought list, with a committed purchase whose save file write was cut short finished first.
    // Indices outside [0, upgradeCount) in the pending list are ignored.
    static std::vector<int> Reconcile(fe::Prefs& prefs, const fe::SaveFile& save, const std::string& name,
                                      int upgradeCount);
};

} // namespace frostova
