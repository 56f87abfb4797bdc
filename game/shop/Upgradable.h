#pragma once
// One entry of the shop's upgrade list: a designer's label, a price and the object it unlocks. Its
// position in the list is its index, which is what a purchase saves.

#include "engine/core/Ref.h"

#include <string>

namespace frostova {

class UpgradableItem;

struct Upgradable {
    std::string title; // not shown by code
    int price = 0;
    fe::Ref<UpgradableItem> Item;
};

} // namespace frostova
