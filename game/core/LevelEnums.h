#pragma once
// The level data's enumerations. Each value doubles as a catalogue position (a cream's IngredientType
// indexes CreamOptions), so the numbers are fixed. Names round-trip through the master data file.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace frostova {

enum class IngredientType { Blue = 0, Yellow = 1, Pink = 2, Purple = 3, LightBlue = 4, LightGreen = 5 };
enum class BackgroundColorType { Default = 0, Blue = 1, Yellow = 2, Pink = 3, Purple = 4 };
enum class EffectType { Love = 0, Circle = 1, Star = 2, Diamond = 3 };
enum class CakeType { HalfSphere = 0, Cylinder = 1, Cone = 2, Capsule = 3 };

template <class E>
struct EnumNames;
template <>
struct EnumNames<IngredientType> {
    static constexpr std::array<std::string_view, 6> names{"Blue",   "Yellow",    "Pink",
                                                           "Purple", "LightBlue", "LightGreen"};
};
template <>
struct EnumNames<BackgroundColorType> {
    static constexpr std::array<std::string_view, 5> names{"Default", "Blue", "Yellow", "Pink", "Purple"};
};
template <>
struct EnumNames<EffectType> {
    static constexpr std::array<std::string_view, 4> names{"Love", "Circle", "Star", "Diamond"};
};
template <>
struct EnumNames<CakeType> {
    static constexpr std::array<std::string_view, 4> names{"HalfSphere", "Cylinder", "Cone", "Capsule"};
};

template <class E>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::names.size());
}

// The value's name ("LightGreen"); a value outside the enumeration gives its number.
template <class E>
std::string EnumName(E value) {
    int index = static_cast<int>(value);
    if (index >= 0 && index < EnumCount<E>()) return std::string(EnumNames<E>::names[index]);
    return std::to_string(index);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < EnumCount<E>(); ++i)
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// "Blue, Yellow, Pink, ..." for error messages.
template <class E>
std::string EnumNameList() {
    std::string list;
    for (auto name : EnumNames<E>::names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

} // namespace frostova
