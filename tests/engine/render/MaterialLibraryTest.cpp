/*
 * Checks that a material registered under a name is returned as the same object and takes on that
 * name, and that an unknown name gives null from Find but an exception from Get listing the known
 * names in sorted order.
 */
#include "engine/render/MaterialLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(MaterialLibrary, ResolvesByNameAndAMissingNameSaysWhatThereIs) {
    fe::World world;
    auto& library = world.Service<fe::MaterialLibrary>();
    auto mint = fe::Material::Create("lit");
    library.Register("EnvironmentMint", fe::Material::Create("lit"));
    library.Register("EnvironmentMint", mint); // a later registration replaces the first
    library.Register("CreamPink", fe::Material::Create("lit"));

    EXPECT_EQ(library.Get("EnvironmentMint"), mint);
    EXPECT_EQ(mint->name, "EnvironmentMint");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"CreamPink", "EnvironmentMint"}));
    EXPECT_EQ(library.Find("EnvironmentMnt"), nullptr);
    try {
        library.Get("EnvironmentMnt");
        // Reached only if Get returns normally, which would otherwise skip the catch and let the
        // test pass.
        ADD_FAILURE() << "an unknown name resolved";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no material named 'EnvironmentMnt'; known: CreamPink, EnvironmentMint");
    }
}

} // namespace
