#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace fe {

struct Prefs::Values {
    nlohmann::json json = nlohmann::json::object();
};

namespace {

std::optional<std::filesystem::path> FileIn(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return std::nullopt;
    return dataDir / "prefs.json";
}

// The store is a flat object of small values; anything far beyond that is damage, and reading or
// rewriting it whole would stall or crash every start.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;
constexpr int kMaxDepth = 32;

struct TooDeep {};

nlohmann::json ParseBounded(const std::string& text) {
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) throw TooDeep{};
        return true;
    });
}

} // namespace

Prefs::Prefs() : values_(std::make_unique<Values>()) {}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)), values_(std::make_unique<Values>()) {
    Load();
}

Prefs::Prefs(World& world) : file_(FileIn(world.DataPath())), values_(std::make_unique<Values>()) {
    // Without a data folder no hook is added; Changed then calls Flush, which returns at once, and
    // the values stay in memory.
    if (!file_) return;
    Load();
    CheckFolderWritable();
    world_ = &world;
    hook_ = world.AddFrameHook(FramePhase::EndOfFrame, [this](float) { Flush(); });
}

Prefs::~Prefs() {
    // The hook captures `this`, so it must go before the object does. The flush then saves changes
    // made since the last frame ended.
    if (world_) world_->RemoveFrameHook(hook_);
    Flush();
}

Prefs& Prefs::Current() {
    return World::Current().Service<Prefs>();
}

void Prefs::Load() {
    AtomicFile::RemoveStaleTemps(*file_);
    if (!std::filesystem::exists(*file_)) return;
    std::string reason;
    std::error_code ec;
    if (auto size = std::filesystem::file_size(*file_, ec); !ec && size > kMaxFileBytes) {
        reason = fmt::format("{} bytes, more than the {} a store may hold", size, kMaxFileBytes);
    } else if (auto text = AtomicFile::Read(*file_)) {
        try {
            auto parsed = ParseBounded(*text);
            if (parsed.is_object()) {
                values_->json = std::move(parsed);
                DropOutOfRangeIntegers();
                return;
            }
            reason = "the top level is not a JSON object";
        } catch (const nlohmann::json::exception& e) {
            reason = e.what();
        } catch (const TooDeep&) {
            reason = fmt::format("values nested more than {} deep", kMaxDepth);
        }
    } else {
        reason = "the file cannot be opened";
    }
    auto aside = AtomicFile::MoveAside(*file_);
    Log::Error("preferences {} are unreadable ({}); kept as {} and starting on defaults", file_->string(),
               reason, aside.string());
}

namespace {
bool FitsInt32(const nlohmann::json& value) {
    // Unsigned values are tested first: 18446744073709551615 read as a signed 64-bit number would
    // become -1 and pass. 3000000000 fails here because it exceeds 2147483647.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    auto v = value.get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}
} // namespace

void Prefs::DropOutOfRangeIntegers() {
    auto& json = values_->json;
    for (auto it = json.begin(); it != json.end();) {
        if (!it->is_number_integer() || FitsInt32(*it)) {
            ++it;
            continue;
        }
        Log::Error("preferences {}: \"{}\" holds {}, outside the 32-bit range; using its default",
                   file_->string(), it.key(), it->dump());
        // erase returns the next element, so the loop must not advance again. The store is not
        // marked dirty, so the file keeps the number until a later change is flushed.
        it = json.erase(it);
    }
}

void Prefs::CheckFolderWritable() {
    // An empty "prefs.json.probe" beside the real file reveals an unwritable folder at startup,
    // before there are changes to lose.
    std::filesystem::path probe = *file_;
    probe += ".probe";
    std::string error;
    if (!AtomicFile::Write(probe, "", &error)) return ReportSaveFailure(error);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
}

void Prefs::Changed() {
    dirty_ = true;
    if (!world_) Flush();
}

bool Prefs::Flush() {
    if (!dirty_ || !file_) return true;
    dirty_ = false;
    std::string error;
    if (AtomicFile::Write(*file_, values_->json.dump(2) + "\n", &error)) return true;
    ReportSaveFailure(error);
    return false;
}

void Prefs::ReportSaveFailure(const std::string& reason) {
    if (!saveProblem_.empty()) return; // once: every later change would fail the same way
    saveProblem_ = file_->parent_path().string() + " cannot be written";
    Log::Error("preferences cannot be saved: {} ({}); progress will not be kept", saveProblem_, reason);
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_->json.find(key);
    // Text or a fraction such as 2.5 yields the default; GetFloat accepts integers too. Load's
    // range check keeps numbers from the file within int.
    return it != values_->json.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_->json.find(key);
    return it != values_->json.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_->json.find(key);
    return it != values_->json.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_->json[key] = value;
    Changed();
}

void Prefs::SetFloat(const std::string& key, float value) {
    values_->json[key] = value;
    Changed();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_->json[key] = value;
    Changed();
}

bool Prefs::HasKey(const std::string& key) const {
    return values_->json.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    // erase returns 0 for an absent key, which then causes no write.
    if (values_->json.erase(key) > 0) Changed();
}

void Prefs::DeleteAll() {
    values_->json = nlohmann::json::object();
    Changed();
}

} // namespace fe
