#pragma once
// The haptic pulses the game plays: a selection tick and light and rigid impacts.

#include <string_view>

namespace fe {

enum class HapticKind { Selection, Light, Rigid };

constexpr std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return "Selection";
    case HapticKind::Light:
        return "Light";
    case HapticKind::Rigid:
        return "Rigid";
    }
    return "Unknown";
}

} // namespace fe
