#include "game/content/photo_mode/FilterRowPart.h"

#include "game/content/photo_mode/PhotoOptionButton.h"
#include "game/content/rendering/RendererAssets.h"
#include "game/content/scenes/GameContent.h"
#include "game/photo_mode/FilterItemUI.h"
#include "game/photo_mode/PhotoModeFilterManager.h"
#include "game/rendering/LutTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace frostova {

namespace {

constexpr float kItemSide = 150.0f; // before the row shrinks it to fit
// Seven buttons of 150 with six gaps of 18 ask for 1158 units, so a narrower row has to shrink
// them.
constexpr float kSpacing = 18.0f;

// A picture that cannot be read throws with its path and the reader's error, so callers get a
// sprite or nothing at all. The pixels are moved, not copied, into the shared image.
std::shared_ptr<fe::Sprite> Picture(const std::filesystem::path& file) {
    std::string error;
    auto image = fe::Png::Read(file, error);
    if (!image) throw std::runtime_error("cannot read the filter picture " + file.string() + ": " + error);
    return fe::Sprite::FromImage(std::make_shared<const fe::PixelImage>(std::move(*image)));
}

// Entry 0 is the unfiltered choice, with a null table and amount 0, so code that walks the list
// must accept a missing table. A grade's file name serves twice: sunny.png is the table in the
// folder itself and the button picture in thumbnails/.
std::vector<LUT> LoadLuts(const std::filesystem::path& folder) {
    std::vector<LUT> luts{{.lutName = "None",
                           .lutTexture = nullptr,
                           .thumbnail = Picture(folder / "thumbnails" / FilterRowPart::NoFilterThumbnail),
                           .amount = 0.0f}};
    for (const FilterRowPart::Grade& grade : FilterRowPart::Grades())
        luts.push_back({.lutName = grade.name,
                        .lutTexture = LutTexture::Load(folder / grade.file),
                        .thumbnail = Picture(folder / "thumbnails" / grade.file),
                        .amount = grade.amount});
    return luts;
}

// One filter button, named by its place in the row.
fe::GameObject* BuildItem(fe::World& world, fe::Transform* row) {
    // Taken before the button is added, so the number equals the button's index in the row.
    std::string name = "FilterItem" + std::to_string(row ? row->Children().size() : 0);
    PhotoOptionButton::Built built = PhotoOptionButton::Build(world, name, row, kItemSide);
    auto* item = built.rect->gameObject()->AddComponent<FilterItemUI>();
    item->thumbnail = built.thumbnail;
    item->filterNameText = PhotoOptionButton::AddName(world, built, kItemSide);
    item->frame = built.frame;
    built.button->onClick.Subscribe(item, &FilterItemUI::OnClick);
    return built.rect->gameObject();
}

} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid. A grade's
// place here is one less than its place in the manager's list, because "None" comes first: Sunny
// is 0 here and 1 there.
const std::vector<FilterRowPart::Grade>& FilterRowPart::Grades() {
    static const std::vector<Grade> grades{{"Sunny", "sunny.png", 1.0f}, {"Sorbet", "sorbet.png", 1.0f},
                                           {"Mint", "mint.png", 1.0f},   {"Dreamy", "dreamy.png", 1.0f},
                                           {"Retro", "retro.png", 1.0f}, {"Mono", "mono.png", 1.0f}};
    return grades;
}

FilterRowPart::Built FilterRowPart::Build(fe::World& world, fe::RectTransform& parent) {
    std::filesystem::path luts = world.Service<GameContent>().assetDir / "luts";
    Built built;
    built.manager = world.CreateObject("PhotoModeFilterManager")->AddComponent<PhotoModeFilterManager>();
    built.row = PhotoOptionButton::Row(world, "FilterRow", parent, kSpacing);

    // links
    built.manager->defaultLUT =
        LutTexture::Load(world.Service<GameContent>().assetDir / RendererAssets::DefaultLut);
    built.manager->PostProcessFeature = RendererAssets::PostProcess(world);
    built.manager->luts = LoadLuts(luts);
    built.manager->container = built.row;
    built.manager->itemUIPrefab =
        fe::Prefab("FilterItem", [&world](fe::Transform* row) { return BuildItem(world, row); });
    return built;
}

} // namespace frostova
