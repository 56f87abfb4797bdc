#pragma once
// The key-value preference store: integer, float and text keys with defaults when absent. With a file it
// persists as JSON, rewritten atomically on every change, so a crash never loses or tears it. A file
// that cannot be read is moved aside (kept), logged, and the store starts on defaults. As a world
// service it lives in the world's data folder (in memory when the world has none).

#include "engine/core/World.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace fe {

class Prefs : public WorldService {
public:
    Prefs(); // in memory only
    explicit Prefs(std::filesystem::path file);
    // "prefs.json" in the world's data folder.
    explicit Prefs(World& world);
    ~Prefs() override;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The current world's store.
    static Prefs& Current();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::optional<std::filesystem::path>& File() const { return file_; }

private:
    struct Values; // the JSON object, kept out of this header

    void Load();
    void Save() const;

    std::optional<std::filesystem::path> file_;
    std::unique_ptr<Values> values_;
};

} // namespace fe
