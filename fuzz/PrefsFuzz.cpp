// The preferences file as the game finds it at start-up: read, its keys looked up with every type,
// one key changed (a rewrite) and the file read again.

#include "fuzz/Expect.h"
#include "fuzz/ScratchFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"

using namespace frostova::fuzz;

namespace {

const char* const kKeys[] = {"Frostova_Level",       "Frostova_PlayedLevel",   "Frostova_Currency",
                             "Frostova_SFX",         "Frostova_followerCount", "pgLastPhotoId",
                             "photo_mode_background"};

const ScratchFolder& Folder() {
    static ScratchFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fe::Log::Logger().set_level(spdlog::level::off);
    fe::AtomicFile::SetSyncToDisk(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = Folder().Put("prefs.json", data, size);
    {
        fe::Prefs prefs(file);
        for (const char* key : kKeys) {
            prefs.GetInt(key, -1);
            prefs.GetFloat(key, -1.0f);
            prefs.GetString(key, "none");
        }
        bool keptAside = Folder().Count("prefs.json.corrupt-") == 1;
        Expect(keptAside != std::filesystem::exists(file),
               "a refused file is kept aside, an accepted one stays");
        prefs.SetInt("Frostova_Level", 7);
        Expect(prefs.SaveProblem().empty(), "the scratch folder can be written");
    }
    int asideBefore = Folder().Count("prefs.json.corrupt-");
    fe::Prefs again(file);
    Expect(Folder().Count("prefs.json.corrupt-") == asideBefore, "what the store writes it reads back");
    Expect(again.GetInt("Frostova_Level") == 7, "a changed key survives the rewrite");
    return 0;
}
