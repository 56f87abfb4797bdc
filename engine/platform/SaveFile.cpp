#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace fe {

SaveFile::SaveFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

SaveFile SaveFile::InDataFolder() {
    return SaveFile(World::Current().DataPath());
}

std::string SaveFile::CheckName(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name == "." || name == "..") return "the name is a folder reference";
    for (char c : name) {
        if (c == '/' || c == '\\') return "the name contains a path separator";
        // A std::string can hold a NUL, but a C path ends at it, so "a", NUL, "b" would open the
        // file "a".
        if (c == '\0') return "the name contains a NUL character";
    }
    return "";
}

std::optional<std::filesystem::path> SaveFile::PathFor(const std::string& name) const {
    if (auto reason = CheckName(name); !reason.empty()) {
        Log::Error("save file name \"{}\" refused: {}", name, reason);
        return std::nullopt;
    }
    // An empty folder would otherwise give a path relative to the working directory.
    if (folder_.empty()) {
        Log::Error("save file \"{}\": there is no data folder", name);
        return std::nullopt;
    }
    return folder_ / name;
}

bool SaveFile::Save(const std::string& name, const std::vector<int>& values) const {
    auto path = PathFor(name);
    if (!path) return false;
    return AtomicFile::Write(*path, nlohmann::json(values).dump() + "\n");
}

std::filesystem::path SaveFile::SaveKeepingOldAside(const std::string& name,
                                                    const std::vector<int>& values) const {
    auto path = PathFor(name);
    if (!path) return {};
    std::filesystem::path aside = AtomicFile::AsideName(*path);
    std::error_code ec;
    std::filesystem::copy_file(*path, aside, ec);
    if (ec) Log::Error("could not keep a copy of {}: {}", path->string(), ec.message());
    Save(name, values);
    return aside;
}

namespace {

// A list of a few ids; one of megabytes is damage, and parsing it whole would stall the start.
constexpr std::uintmax_t kMaxFileBytes = 64u << 10;

// The integers, or nullopt with `reason` set.
std::optional<std::vector<int>> Parse(const std::string& text, std::string& reason) {
    nlohmann::json parsed;
    try {
        // Only a flat array: anything nested is refused before it is built.
        parsed = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > 1) throw std::invalid_argument("values nested inside the array");
            return true;
        });
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        reason = "expected a JSON array of integers";
        return std::nullopt;
    }
    std::vector<int> values;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const auto& v = parsed[i];
        bool fits = v.is_number_unsigned()  ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                    : v.is_number_integer() ? v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                  v.get<std::int64_t>() <= std::numeric_limits<int>::max()
                                            : false;
        if (!fits) {
            reason = "element " + std::to_string(i) + " is not a 32-bit integer";
            return std::nullopt;
        }
        values.push_back(v.get<int>());
    }
    return values;
}

} // namespace

std::optional<std::vector<int>> SaveFile::Load(const std::string& name) const {
    auto path = PathFor(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) return std::nullopt;
    std::string reason;
    if (auto size = std::filesystem::file_size(*path, ec); !ec && size > kMaxFileBytes) {
        reason = std::to_string(size) + " bytes, far more than a save holds";
    } else if (auto text = AtomicFile::Read(*path)) {
        if (auto values = Parse(*text, reason)) return values;
    } else {
        reason = "the file cannot be opened";
    }
    auto aside = AtomicFile::MoveAside(*path);
    Log::Error("save file {} is unreadable ({}); kept as {} and treated as absent", path->string(), reason,
               aside.string());
    return std::nullopt;
}

// Does a full Load, so asking about a corrupt file also logs it and moves it aside.
bool SaveFile::Exists(const std::string& name) const {
    return Load(name).has_value();
}

} // namespace fe
