// frostova-data: checks, refreshes and lists the master level data, and draws the order pictures.
//   validate  - every rule the game relies on, and every level's order picture; exit 1 when any is broken
//   update    - catalogue names follow their types, every level's derived fields are refreshed, the file
//               is rewritten (atomically); remaining problems are reported
//   list      - one line per level
//   bake      - draws each level's order picture from its right answers, and the option marks, into the
//   interface art

#include "game/content/orders/IngredientMark.h"
#include "game/content/orders/OrderPicture.h"
#include "game/core/LevelDataError.h"
#include "game/core/LevelDataFile.h"
#include "game/setup/MasterDataCheck.h"

#include "engine/platform/AtomicFile.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

using namespace frostova;

namespace {

// Joins the names with single spaces, putting the space in front of each name but the first. An
// empty list gives "-", so its place in the listing does not look blank.
template <class E>
std::string Names(const std::vector<E>& values) {
    std::string text;
    for (E v : values)
        text += (text.empty() ? "" : " ") + EnumName(v);
    return text.empty() ? "-" : text;
}

// The result doubles as the exit code: 0 without problems, 1 with at least one. Problems go to the
// error stream, which keeps them out of redirected normal output.
int Report(const std::string& file, const std::vector<LevelDataProblem>& problems) {
    if (problems.empty()) return 0;
    for (auto& p : problems)
        std::cerr << file << ": " << p.entry << ": " << p.message << "\n";
    std::cerr << problems.size() << " problem(s) in " << file << "\n";
    return 1;
}

// The interface art beside the data folder: assets/data/levels.json -> assets/ui.
std::filesystem::path UiFolderOf(const std::string& file, const std::string& given) {
    if (!given.empty()) return given;
    // The path is made absolute first, because a bare file name such as levels.json has no parent
    // folders to climb.
    return std::filesystem::absolute(file).parent_path().parent_path() / "ui";
}

int Validate(const std::string& file, const std::filesystem::path& ui) {
    auto master = LevelDataFile::Load(file);
    int rc = Report(file, MasterDataCheck::Run(*master, ui));
    if (rc == 0) std::cout << file << ": " << master->LevelData.size() << " levels, no problems\n";
    return rc;
}

int Update(const std::string& file, const std::filesystem::path& ui) {
    auto master = LevelDataFile::Load(file);
    master->OnValidate();
    master->UpdateAllLevelData();
    LevelDataFile::Save(*master, file);
    std::cout << file << ": written\n";
    return Report(file, MasterDataCheck::Run(*master, ui));
}

// Makes no check and gives 0 even for incomplete data, so that a broken file can still be looked
// at.
int List(const std::string& file) {
    auto master = LevelDataFile::Load(file);
    for (std::size_t i = 0; i < master->LevelData.size(); ++i) {
        const LevelData& l = master->LevelData[i];
        // A level may name a cake that is not in the catalogue; the null result is shown as "?"
        // for the shape and the layers instead of ending the listing.
        const CakeModel* cake = master->FindCake(l.cake);
        std::string shape = cake ? EnumName(cake->shape) : "?";
        std::string layers = cake && cake->cakeItem ? std::to_string(cake->cakeItem->LayerCount) : "?";
        std::cout << i << "\t" << (l.name.empty() ? "-" : l.name) << "\t" << l.cake << " (" << shape << ", "
                  << layers << " layers)"
                  << "\tcreams: " << Names(l.CreamOptions) << " -> " << Names(l.correctCreams)
                  << "\tglitter: "
                  << (l.hasGlitters ? Names(l.GlitterOptions) + " -> " + EnumName(l.correctGlitter) : "none")
                  << "\tdress: " << (l.hasDress ? l.DessPrefab : "none")
                  << "\twings: " << (l.hasWings ? "yes" : "no")
                  << "\tbackground: " << EnumName(l.correctBgColor)
                  << "\teffect: " << EnumName(l.correctEffect) << "\n";
    }
    return 0;
}

bool WriteArt(const std::filesystem::path& path, const std::string& svg) {
    std::string error;
    if (!fe::AtomicFile::Write(path, svg, &error)) {
        std::cerr << path.string() << ": " << error << "\n";
        return false;
    }
    std::cout << path.string() << "\n";
    return true;
}

int Bake(const std::string& file, const std::filesystem::path& ui) {
    auto master = LevelDataFile::Load(file);
    for (const LevelData& level : master->LevelData)
        if (!level.TargetThumbnail.empty() &&
            !WriteArt(OrderPicture::PathIn(ui, level), OrderPicture::Svg(level, *master)))
            return 1;
    // The option marks the buttons and the pictures share.
    for (int i = 0; i < EnumCount<IngredientType>(); ++i) {
        auto type = static_cast<IngredientType>(i);
        if (!WriteArt(IngredientMark::PathIn(ui, type), IngredientMark::Svg(type))) return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"frostova-data - check, refresh and list the master level data"};
    app.require_subcommand(1);
    std::string file = LevelDataFile::PathIn(FROSTOVA_SOURCE_ASSET_DIR).string();
    auto add = [&](const char* name, const char* help) {
        CLI::App* command = app.add_subcommand(name, help);
        command->add_option("file", file, "Master data file")->capture_default_str();
        return command;
    };
    CLI::App* validate = add("validate", "Check every rule the game relies on");
    CLI::App* update = add("update", "Refresh names and derived level fields, then rewrite the file");
    CLI::App* list = add("list", "One line per level");
    CLI::App* bake = add("bake", "Draw every level's order picture from its right answers");
    std::string ui;
    for (CLI::App* command : {validate, update, bake})
        command->add_option("--ui", ui, "Interface art folder (default: ui/ beside the data folder)");
    CLI11_PARSE(app, argc, argv);

    try {
        if (*validate) return Validate(file, UiFolderOf(file, ui));
        if (*bake) return Bake(file, UiFolderOf(file, ui));
        if (*update) return Update(file, UiFolderOf(file, ui));
        if (*list) return List(file);
    } catch (const LevelDataError& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
