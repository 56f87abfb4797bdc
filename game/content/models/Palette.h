#pragma once
// Every colour of the game's art in one place: bright pastels, soft light and nothing that could read
// as grey. Models, sets, materials and the interface all take their colours from here.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace frostova::Palette {

// --- fruit pastels: sponges, treats, bunting

inline constexpr glm::vec3 Strawberry{1.0f, 0.70f, 0.79f};
inline constexpr glm::vec3 Lavender{0.80f, 0.74f, 0.98f};
inline constexpr glm::vec3 Mint{0.66f, 0.90f, 0.80f};
inline constexpr glm::vec3 Apricot{1.0f, 0.80f, 0.64f};
inline constexpr glm::vec3 Lemon{1.0f, 0.92f, 0.62f};
inline constexpr glm::vec3 Blueberry{0.68f, 0.84f, 1.0f};

inline constexpr std::array<glm::vec3, 5> Treats{Strawberry, Lavender, Mint, Lemon, Blueberry};

// Decorating cakes: warm, plain sponges, so every cream colour reads on them; neighbouring catalogue
// cakes take neighbouring ones.
inline constexpr glm::vec3 Vanilla{1.0f, 0.92f, 0.78f};
inline constexpr glm::vec3 Biscuit{0.98f, 0.84f, 0.66f};
inline constexpr glm::vec3 MilkCocoa{0.94f, 0.8f, 0.69f};
inline constexpr glm::vec3 Honey{1.0f, 0.87f, 0.62f};
inline constexpr std::array<glm::vec3, 4> CakeSponges{Vanilla, Biscuit, Honey, MilkCocoa};

// --- moulds

inline constexpr glm::vec3 PipingBag{1.0f, 0.75f, 0.84f};
inline constexpr glm::vec3 Nozzle{0.86f, 0.84f, 0.97f};

// --- toppings

inline constexpr glm::vec3 Cream{1.0f, 0.97f, 0.93f};
inline constexpr glm::vec3 DisplayCream{1.0f, 0.97f, 0.92f};
inline constexpr glm::vec3 Cherry{0.93f, 0.27f, 0.40f};
inline constexpr glm::vec3 White{1.0f, 1.0f, 1.0f};

// --- light: a soft pastel ambient, so shadows never turn grey

inline constexpr glm::vec3 AmbientSky{0.56f, 0.52f, 0.58f};
inline constexpr glm::vec3 AmbientGround{0.40f, 0.33f, 0.36f};

// --- gameplay set

inline constexpr glm::vec3 GameplaySky{0.99f, 0.92f, 0.90f};
inline constexpr glm::vec3 Table{0.72f, 0.88f, 1.0f};
inline constexpr glm::vec3 TableCloth{1.0f, 0.86f, 0.90f};
inline constexpr glm::vec3 Turntable{1.0f, 0.76f, 0.84f};

// The backdrop of each environment material of the catalogue.
inline constexpr glm::vec3 EnvironmentCream{1.0f, 0.93f, 0.86f};
inline constexpr glm::vec3 EnvironmentMint{0.76f, 0.94f, 0.87f};
inline constexpr glm::vec3 EnvironmentLilac{0.87f, 0.82f, 0.98f};
inline constexpr glm::vec3 EnvironmentPeach{1.0f, 0.84f, 0.76f};

// --- shop set

inline constexpr glm::vec3 ShopSky{1.0f, 0.89f, 0.90f};
inline constexpr glm::vec3 ShopFloor{0.98f, 0.84f, 0.72f};
inline constexpr glm::vec3 ShopWall{1.0f, 0.86f, 0.89f};
inline constexpr glm::vec3 Wainscot{0.70f, 0.91f, 0.86f};
inline constexpr glm::vec3 Counter{0.72f, 0.86f, 1.0f};
// Faces the sun straight on: a deeper tint keeps it from burning out to white.
inline constexpr glm::vec3 CounterTop{0.86f, 0.70f, 0.78f};
inline constexpr glm::vec3 CounterPanel{1.0f, 0.74f, 0.82f};
inline constexpr glm::vec3 DisplayTier{1.0f, 0.72f, 0.80f};

// --- photo effects: the palette's pinks for hearts, its pastels for bubbles, butter-led stars, pale
// gems (their lit facets flash near white) and glints in a rim of colour

inline constexpr std::array<glm::vec3, 4> Hearts{
    {{1.0f, 0.44f, 0.60f}, {1.0f, 0.56f, 0.69f}, {1.0f, 0.70f, 0.79f}, {0.95f, 0.36f, 0.55f}}};
inline constexpr std::array<glm::vec3, 5> Bubbles{{{1.0f, 0.56f, 0.69f},
                                                   {0.62f, 0.89f, 0.81f},
                                                   {0.79f, 0.71f, 0.95f},
                                                   {1.0f, 0.88f, 0.54f},
                                                   {0.66f, 0.80f, 0.97f}}};
inline constexpr std::array<glm::vec3, 5> Stars{{{1.0f, 0.88f, 0.54f},
                                                 {1.0f, 0.83f, 0.36f},
                                                 {1.0f, 0.76f, 0.84f},
                                                 {0.66f, 0.80f, 0.97f},
                                                 {1.0f, 0.95f, 0.77f}}};
inline constexpr std::array<glm::vec3, 5> Gems{{{0.77f, 0.87f, 0.98f},
                                                {0.86f, 0.82f, 0.97f},
                                                {0.74f, 0.94f, 0.88f},
                                                {1.0f, 0.83f, 0.88f},
                                                {0.93f, 0.96f, 1.0f}}};
inline constexpr std::array<glm::vec3, 4> Glints{
    {{1.0f, 1.0f, 1.0f}, {1.0f, 0.88f, 0.54f}, {1.0f, 0.76f, 0.84f}, {0.79f, 0.71f, 0.95f}}};

// --- clients: skins, hair, outfits (dark hair is a deep plum brown, never black)

inline constexpr glm::vec3 SkinFair{1.0f, 0.88f, 0.80f};
inline constexpr glm::vec3 SkinPeach{1.0f, 0.82f, 0.70f};
inline constexpr glm::vec3 SkinHoney{0.93f, 0.72f, 0.56f};
inline constexpr glm::vec3 SkinTan{0.80f, 0.58f, 0.44f};
inline constexpr glm::vec3 SkinCocoa{0.58f, 0.40f, 0.32f};
inline constexpr glm::vec3 HairChestnut{0.56f, 0.34f, 0.28f};
inline constexpr glm::vec3 HairChocolate{0.36f, 0.24f, 0.24f};
inline constexpr glm::vec3 HairPlum{0.30f, 0.20f, 0.28f};
inline constexpr glm::vec3 HairLilac{0.78f, 0.66f, 0.94f};
inline constexpr glm::vec3 HairHoney{0.98f, 0.80f, 0.48f};
inline constexpr glm::vec3 HairGinger{0.92f, 0.54f, 0.36f};
inline constexpr glm::vec3 Eye{0.30f, 0.20f, 0.30f};
inline constexpr glm::vec3 Blush{1.0f, 0.62f, 0.70f};
inline constexpr glm::vec3 Mouth{0.80f, 0.36f, 0.46f};
inline constexpr glm::vec3 Pink{1.0f, 0.56f, 0.69f};
inline constexpr glm::vec3 PinkDeep{0.88f, 0.32f, 0.50f};
inline constexpr glm::vec3 MintDeep{0.44f, 0.78f, 0.66f};
inline constexpr glm::vec3 Butter{1.0f, 0.88f, 0.54f};
inline constexpr glm::vec3 Sky{0.66f, 0.80f, 0.97f};
inline constexpr glm::vec3 SkyDeep{0.46f, 0.62f, 0.90f};
inline constexpr glm::vec3 Lilac{0.79f, 0.71f, 0.95f};
inline constexpr glm::vec3 LilacDeep{0.60f, 0.50f, 0.84f};
inline constexpr glm::vec3 Peach{1.0f, 0.76f, 0.62f};
inline constexpr glm::vec3 PeachDeep{0.94f, 0.58f, 0.46f};
inline constexpr glm::vec3 Denim{0.52f, 0.60f, 0.86f};

// --- the shop's window sky (the sky shader's colours)

inline constexpr glm::vec3 SkyTop{0.58f, 0.76f, 0.98f};
inline constexpr glm::vec3 SkyHorizon{1.0f, 0.86f, 0.90f};
inline constexpr glm::vec3 SkyGlow{1.0f, 0.93f, 0.78f};

// --- shop upgrades

inline constexpr glm::vec3 Leaf{0.50f, 0.82f, 0.60f};
inline constexpr glm::vec3 LeafDeep{0.36f, 0.68f, 0.50f};
inline constexpr glm::vec3 Terracotta{0.96f, 0.66f, 0.54f};
inline constexpr glm::vec3 Wood{0.90f, 0.72f, 0.58f};
inline constexpr glm::vec3 Brass{1.0f, 0.84f, 0.52f};
// The see-through look of an upgrade not bought yet.
inline constexpr glm::vec4 Preview{0.74f, 0.80f, 1.0f, 0.42f};

// --- interface

inline constexpr glm::vec4 Fade{1.0f, 0.9f, 0.93f, 1.0f};
inline constexpr glm::vec4 ButtonLabelShadow{0.88f, 0.32f, 0.5f, 0.9f};
inline constexpr glm::vec4 Ink{0.42f, 0.25f, 0.38f, 1.0f}; // text on light panels
// A toggle that is off: its icon dimmed to a muted lilac-grey that still reads on the pastel bar.
inline constexpr glm::vec4 ToggleOff{0.62f, 0.58f, 0.68f, 0.85f};
// The popularity arrow before the last order's result tints it.
inline constexpr glm::vec4 ArrowIdle{0.80f, 0.74f, 0.98f, 1.0f};
// Behind the zoomed order picture; its alpha is animated, so only the colour is set here.
inline constexpr glm::vec4 ReferenceDim{0.27f, 0.10f, 0.31f, 0.0f};
// A label on a pink header: white with a deeper pink shadow.
inline constexpr glm::vec4 HeaderLabelShadow{0.80f, 0.28f, 0.46f, 0.9f};
// Clear, yet still catching the pointer (a scroll view's empty space).
inline constexpr glm::vec4 Clear{1.0f, 1.0f, 1.0f, 0.0f};

} // namespace frostova::Palette
