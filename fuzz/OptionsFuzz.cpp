// The game's command line: the input split at NUL bytes into arguments after the program name.

#include "fuzz/Expect.h"

#include "app/AppOptions.h"

#include <cmath>
#include <string>
#include <vector>

using namespace frostova;
using namespace frostova::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"frostova"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            current += char(data[i]);
            continue;
        }
        args.push_back(current);
        current.clear();
    }
    if (size > 0) args.push_back(current);
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    auto parsed = AppOptions::Parse(int(args.size()), argv.data());
    if (auto* code = std::get_if<int>(&parsed)) {
        Expect(*code == 0 || *code == AppOptions::kUsageError, "help, version or the usage error");
        return 0;
    }
    const AppOptions& o = std::get<AppOptions>(parsed);
    Expect(o.size.x > 0 && o.size.y > 0, "a window has a size");
    Expect(std::isfinite(o.autoplayMistakes) && o.autoplayMistakes >= 0.0f && o.autoplayMistakes <= 1.0f,
           "the mistake chance is a chance");
    Expect(!o.fixedDt || (std::isfinite(*o.fixedDt) && *o.fixedDt > 0.0f), "a fixed frame time moves on");
    Expect(!o.levels || *o.levels >= 1, "a level count is positive");
    Expect(o.frames == -1 || o.frames >= 1, "a frame count is positive");
    return 0;
}
