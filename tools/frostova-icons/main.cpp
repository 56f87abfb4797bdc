// frostova-icons: draws the game's icon (assets/ui/app_icon.svg) as PNGs at the desktop's usual sizes,
// into <out>/<N>x<N>/apps/<name>.png, the hicolor theme's layout, for installing beside the SVG.

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Png.h"
#include "engine/platform/SvgRaster.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"frostova-icons - the game's icon as PNGs at the usual sizes"};
    std::string svg = std::string(FROSTOVA_SOURCE_ASSET_DIR) + "/ui/app_icon.svg", out = "icons", name;
    app.add_option("--svg", svg, "The icon drawing")->capture_default_str();
    app.add_option("--out", out, "The hicolor folder to write into")->capture_default_str();
    app.add_option("--name", name, "The icon's file name, without .png")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        auto text = fe::AtomicFile::Read(svg);
        if (!text) throw std::runtime_error(svg + ": cannot be read");
        fe::SvgRaster raster(*text, svg);
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            auto image = raster.Draw(size, size);
            if (!image) throw std::runtime_error(svg + ": cannot be drawn");
            std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
            std::filesystem::create_directories(dir);
            std::string file = dir + "/" + name + ".png", error;
            if (!fe::Png::Write(file, *image, error)) throw std::runtime_error(file + ": " + error);
            std::cout << file << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "frostova-icons: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
