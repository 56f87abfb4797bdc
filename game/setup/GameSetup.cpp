#include "game/setup/GameSetup.h"

#include "game/content/models/creams/CreamMaterials.h"
#include "game/content/models/sets/EnvironmentMaterials.h"
#include "game/content/prefabs/ModelPrefabs.h"
#include "game/content/rendering/RendererAssets.h"
#include "game/content/scenes/BuildIndex.h"
#include "game/content/scenes/CommonScene.h"
#include "game/content/scenes/GameContent.h"
#include "game/content/scenes/GameplayScene.h"
#include "game/content/scenes/ShopScene.h"
#include "game/core/LevelDataFile.h"
#include "game/core/RendererSwitches.h"
#include "game/services/ReducedMotion.h"
#include "game/setup/AutoPlayer.h"
#include "game/setup/MasterDataCheck.h"
#include "game/setup/MaterialCheck.h"
#include "game/setup/OrderPictureCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/SpriteLibrary.h"

#include <stdexcept>

namespace frostova {

int SceneIndexByName(const std::string& name) {
    if (name == "common") return BuildIndex::Common;
    if (name == "shop") return BuildIndex::Shop;
    if (name == "gameplay") return BuildIndex::Gameplay;
    throw std::invalid_argument("unknown scene '" + name + "'; expected common, shop or gameplay");
}

// The common scene's switches drive the pipeline's features by list position and its depth-texture option.
void BindRendererSwitches(fe::World& world) {
    auto& switches = world.Service<RendererSwitches>();
    switches.onFeatureActive = [&world](int feature, bool active) {
        // The pipeline is looked up on each call, not captured, so a switch acts on whichever
        // pipeline is current then. A null feature is skipped.
        if (fe::RendererFeature* f = world.Service<fe::RenderSystem>().Pipeline().Feature(feature))
            f->SetActive(active);
    };
    switches.onDepthTexture = [&world](bool enabled) {
        world.Service<fe::RenderSystem>().pipeline.supportsCameraDepthTexture = enabled;
    };
}

// Players and watchers that live across every scene change.
template <class T>
T* AddPersistent(fe::World& world, const char* name) {
    fe::GameObject* object = world.CreateObject(name);
    world.Scenes().DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

GameRun SetupGame(fe::World& world, const GameOptions& options) {
    int first = SceneIndexByName(options.scene);
    std::filesystem::path assets = options.assetDir.empty() ? FROSTOVA_SOURCE_ASSET_DIR : options.assetDir;
    std::filesystem::path masterFile = LevelDataFile::PathIn(assets);
    auto master = LevelDataFile::Load(masterFile);
    auto& materials = world.Service<fe::MaterialLibrary>();
    MasterDataCheck::RegisterMaterials(materials, *master);
    // The data tool's checks, at every start: a file it rejects would misbehave in play, not at load.
    MasterDataCheck::Refuse(*master, materials, assets / "ui", masterFile.string());
    world.Service<GameContent>().masterData = master;
    world.Service<GameContent>().assetDir = assets;
    world.Service<fe::SpriteLibrary>().SetDirectory(assets / "ui");
    ModelPrefabs::Register(world, *master);
    BindRendererSwitches(world);
    RendererAssets::Register(world, assets);
    if (options.reduceMotion) world.Service<ReducedMotion>().ForceForRun();
    world.Service<ReducedMotion>(); // the stored choice in force from the first frame

    fe::SceneManager& scenes = world.Scenes();
    scenes.Register(BuildIndex::Common, "Common", [&world](fe::Scene&) { CommonScene::Build(world); });
    scenes.Register(BuildIndex::Shop, "Shop", [&world](fe::Scene&) { ShopScene::Build(world); });
    scenes.Register(BuildIndex::Gameplay, "Gameplay", [&world](fe::Scene&) { GameplayScene::Build(world); });
    scenes.LoadScene(first, fe::LoadSceneMode::Additive);
    GameRun run;
    if (options.autoplay || options.monkey) {
        fe::World::BuildBatch batch(world); // their settings are in place before their Awake
        auto* player = AddPersistent<AutoPlayer>(world, "AutoPlayer");
        player->mistakeChance = options.autoplayMistakes;
        player->shares = options.autoplayShares;
        if (options.monkey) {
            // Made after the player, so each frame it sees the player's finger already stepped.
            run.monkey = AddPersistent<Monkey>(world, "Monkey");
            run.monkey->events = *options.monkey;
            run.monkey->seed = options.monkeySeed;
            run.monkey->player = player;
        }
    }
    if (options.script) {
        run.script = AddPersistent<ScriptRunner>(world, "ScriptRunner");
        run.script->Play(*options.script);
    }
    if (options.levels) {
        run.levels = AddPersistent<LevelLimit>(world, "LevelLimit");
        run.levels->levels = *options.levels;
    }
    return run;
}

} // namespace frostova
