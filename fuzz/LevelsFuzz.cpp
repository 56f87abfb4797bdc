// The master data file: read and checked as the game and the data tool do; what reads is written out
// again (as the data tool saves) and must read back to the same file.

#include "fuzz/Expect.h"

#include "game/core/LevelDataCheck.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"

#include "engine/core/Log.h"

using namespace frostova;
using namespace frostova::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fe::Log::Logger().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<LevelDataContainer> levels;
    try {
        levels = LevelDataFile::Parse(text, "levels.json");
    } catch (const LevelDataError& e) {
        Expect(!e.Expected().empty(), "a refusal says what was expected");
        return 0;
    }
    Expect(levels != nullptr, "a file that reads gives levels");
    LevelDataCheck::Describe(LevelDataCheck::Run(*levels));
    std::string written = LevelDataFile::ToJson(*levels);
    auto again = LevelDataFile::Parse(written, "written.json");
    Expect(LevelDataFile::ToJson(*again) == written, "a written file reads back the same");
    return 0;
}
