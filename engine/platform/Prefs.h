#pragma once
// The key-value preference store: integer, float and text keys with defaults when absent. With a file it
// persists as JSON, rewritten atomically, so a crash never loses or tears it. As a world service it lives
// in the world's data folder (in memory when the world has none) and writes once at the end of a frame
// in which it changed, so keys changed together land together; a store of its own writes on every
// change. A file that cannot be read is moved aside (kept), logged, and the store starts on defaults;
// so is an integer outside the 32-bit range. A folder that cannot be written is logged once and
// reported by SaveProblem() for the game to tell the player.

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
    // Writes pending changes now (a world's store also does so at the end of every frame); false when
    // they could not be written.
    bool Flush();
    // Why changes cannot be kept (the folder and the reason); empty while saving works.
    const std::string& SaveProblem() const { return saveProblem_; }

private:
    struct Values; // the JSON object, kept out of this header

    void Load();
    void DropOutOfRangeIntegers();
    void CheckFolderWritable();
    void Changed();
    void ReportSaveFailure(const std::string& reason);

    std::optional<std::filesystem::path> file_;
    std::unique_ptr<Values> values_;
    World* world_ = nullptr; // set for a world's store: writes wait for the end of the frame
    int hook_ = 0;
    bool dirty_ = false;
    std::string saveProblem_;
};

} // namespace fe
