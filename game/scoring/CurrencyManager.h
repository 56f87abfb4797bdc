#pragma once
// The player's cash: paid per finished order by its star count, spent on shop upgrades, kept in the
// preference store. Lives in the common scene; a later copy destroys its own object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace frostova {

class CurrencyManager : public fe::Component {
public:
    static fe::Ref<CurrencyManager> instance;

    int currencyAmount = 0;
    std::vector<int> cashAmountForOrder{20, 60, 100}; // for 1, 2 and 3 stars
    static constexpr const char* currencyKey = "Frostova_Currency";

    // Credits the payment for the last scored level.
    void AddCash();
    // The caller checks the balance first; nothing here keeps it from going negative.
    void RemoveCash(int amount);
    // 0 for a star count with no payment (none scored yet).
    int GetPaymentAmount() const;

protected:
    void Awake() override;

private:
    void IncreamentCash(int amount);
    void Store();
};

} // namespace frostova
