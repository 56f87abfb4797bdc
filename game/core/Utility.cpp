#include "game/core/Utility.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace frostova {

fe::Ref<Utility> Utility::instance;

void Utility::Awake() {
    if (instance && instance.Get() != this) {
        fe::Destroy(gameObject());
        return;
    }
    instance = this;
}

std::string Utility::FormatN0(std::int64_t value) {
    // Built on the unsigned magnitude so the lowest 64-bit value formats too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    int fromEnd = static_cast<int>(digits.size());
    for (char digit : digits) {
        grouped += digit;
        if (--fromEnd > 0 && fromEnd % 3 == 0) grouped += ',';
    }
    return value < 0 ? "-" + grouped : grouped;
}

} // namespace frostova
