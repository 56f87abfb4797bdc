#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

namespace fe {

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Prefs& Prefs::Current() {
    return World::Current().GetPrefs();
}

void Prefs::Load() {
    if (!std::filesystem::exists(*file_)) return;
    std::string reason;
    if (auto text = AtomicFile::Read(*file_)) {
        try {
            auto parsed = nlohmann::json::parse(*text);
            if (parsed.is_object()) {
                values_ = std::move(parsed);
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
    if (file_) AtomicFile::Write(*file_, values_.dump(2) + "\n");
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void Prefs::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Save();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

bool Prefs::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Save();
}

void Prefs::DeleteAll() {
    values_ = nlohmann::json::object();
    Save();
}

} // namespace fe
