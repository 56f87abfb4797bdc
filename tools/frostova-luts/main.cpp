// frostova-luts: writes the game's colour lookup tables as 1024 x 32 PNG strips into assets/luts and
// the photo filters' button pictures into assets/luts/thumbnails. The output is the same on every
// run, and the tests check the committed files against it.

#include "tools/frostova-luts/LutGrades.h"

#include "engine/platform/Png.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Write Frostova's colour lookup tables as PNG strips"};
    std::filesystem::path out = std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "luts";
    bool list = false;
    app.add_option("--out", out, "Folder to write the PNG files into");
    app.add_flag("--list", list, "Print the tables without writing them");
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    auto write = [&](const std::filesystem::path& folder, const frostova::luts::Lut& lut) {
        if (list) {
            std::printf("%s\n", (folder / lut.file).c_str());
            return;
        }
        std::filesystem::create_directories(folder);
        std::string error;
        if (!fe::Png::Write(folder / lut.file, lut.image, error)) {
            std::fprintf(stderr, "%s: %s\n", (folder / lut.file).c_str(), error.c_str());
            ++failures;
            return;
        }
        std::printf("wrote %s\n", (folder / lut.file).c_str());
    };
    for (const auto& lut : frostova::luts::AllLuts())
        write(out, lut);
    for (const auto& thumbnail : frostova::luts::AllThumbnails())
        write(out / "thumbnails", thumbnail);
    return failures == 0 ? 0 : 1;
}
