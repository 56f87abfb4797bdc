// The shop's purchase list (shopPurchase.txt): read as the shop does at start-up, and what is read is
// saved and read back.

#include "fuzz/Expect.h"
#include "fuzz/ScratchFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SaveFile.h"

using namespace frostova::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fe::Log::Logger().set_level(spdlog::level::off);
    fe::AtomicFile::SetSyncToDisk(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    const std::string name = "shopPurchase.txt";
    folder.Put(name.c_str(), data, size);
    fe::SaveFile save(folder.Path());
    auto values = save.Load(name);
    bool keptAside = folder.Count(name + ".corrupt-") == 1;
    Expect(values.has_value() != keptAside, "a refused file is kept aside, an accepted one is read");
    if (!values) return 0;
    Expect(save.Save(name, *values), "the scratch folder can be written");
    Expect(save.Load(name) == values, "a saved list reads back the same");
    return 0;
}
