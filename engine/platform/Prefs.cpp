#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace fe {

struct Prefs::Values {
    nlohmann::json json = nlohmann::json::object();
};

namespace {

std::optional<std::filesystem::path> FileIn(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return std::nullopt;
    return dataDir / "prefs.json";
}

} // namespace

Prefs::Prefs() : values_(std::make_unique<Values>()) {}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)), values_(std::make_unique<Values>()) {
    Load();
}

Prefs::Prefs(World& world) : file_(FileIn(world.DataPath())), values_(std::make_unique<Values>()) {
    if (file_) Load();
}

Prefs::~Prefs() = default;

Prefs& Prefs::Current() {
    return World::Current().Service<Prefs>();
}

void Prefs::Load() {
    if (!std::filesystem::exists(*file_)) return;
    std::string reason;
    if (auto text = AtomicFile::Read(*file_)) {
        try {
            auto parsed = nlohmann::json::parse(*text);
            if (parsed.is_object()) {
                values_->json = std::move(parsed);
                return;
            }
            reason = "the top level is not a JSON object";
        } catch (const nlohmann::json::exception& e) {
            reason = e.what();
        }
    } else {
        reason = "the file cannot be opened";
    }
    auto aside = AtomicFile::MoveAside(*file_);
    Log::Error("preferences {} are unreadable ({}); kept as {} and starting on defaults", file_->string(),
               reason, aside.string());
}

void Prefs::Save() const {
    if (file_) AtomicFile::Write(*file_, values_->json.dump(2) + "\n");
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_->json.find(key);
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
    Save();
}

void Prefs::SetFloat(const std::string& key, float value) {
    values_->json[key] = value;
    Save();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_->json[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) const {
    return values_->json.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (values_->json.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    values_->json = nlohmann::json::object();
    Save();
}

} // namespace fe
