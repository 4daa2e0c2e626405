/*
 * Checks how materials are found by path, either defined in code or read from JSON files in a
 * temporary folder. Each test writes its files first, then loads by a path without extension and
 * inspects the values and the captured log. Textures named in a file are resolved through a second
 * registry over the same folder, so both can be compared by pointer.
 */
#include "engine/render/MaterialRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The order of the members matters: the folder must exist before the registries take its path, and
// the textures before the materials that refer to them.
class MaterialRegistryTest : public ::testing::Test {
protected:
    testsupport::TempFolder assets;
    TextureRegistry textures{ResourceFolders({assets.Path()})};
    MaterialRegistry materials{ResourceFolders({assets.Path()}), textures};
    LogCapture log;
};

TEST_F(MaterialRegistryTest, ReadsADataFileWithItsTexture) {
    std::string error;
    ASSERT_TRUE(PngCodec::WriteFile(assets.Path() / "Texture/Kit.png", Image(2, 2), error));
    assets.Write("Materials/Kit.json",
                 R"({"colour": [1, 0.5, 0.25], "texture": "Texture/Kit", "textureScale": [0.2, 0.17],
                     "textureOffset": [0.4, 0.5]})");

    const MaterialPtr kit = materials.Load("Materials/Kit");
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->path, "Materials/Kit");
    // The file gives three numbers, so the alpha falls back to 1.
    EXPECT_EQ(kit->colour, Color(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(kit->mainTexture, textures.Load("Texture/Kit"));
    EXPECT_EQ(kit->textureScale, Vector2(0.2f, 0.17f));
    EXPECT_EQ(kit->textureOffset, Vector2(0.4f, 0.5f));
    // A second load returns the same object, so users of one path share one material.
    EXPECT_EQ(materials.Load("Materials/Kit"), kit);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The file says black and the code says light grey, so the colour shows which source was used.
TEST_F(MaterialRegistryTest, AMaterialDefinedInCodeComesFirst) {
    assets.Write("Materials/Net.json", R"({"colour": [0, 0, 0]})");
    Material net;
    net.path = "Materials/Net";
    net.colour = Color(0.9f, 0.9f, 0.9f, 0.5f);
    materials.Define(net);
    const MaterialPtr loaded = materials.Load("Materials/Net");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->colour, net.colour);
}

// One bad member does not reject the material. Each of the three falls back on its own, to white,
// (1, 1) and no texture, and each leaves its own warning.
TEST_F(MaterialRegistryTest, BadMembersKeepTheirDefaultsAndAreReported) {
    assets.Write("Materials/Odd.json", R"({"colour": "red", "textureScale": [1], "texture": "Texture/Gone"})");
    const MaterialPtr odd = materials.Load("Materials/Odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->colour, Color::White());
    EXPECT_EQ(odd->textureScale, Vector2(1.0f, 1.0f));
    EXPECT_EQ(odd->mainTexture, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"colour\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"textureScale\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Texture not found: \"Texture/Gone\""));
}

// Three ways to fail: no file, JSON that breaks off, and valid JSON that is a list instead of an
// object.
TEST_F(MaterialRegistryTest, MissingOrMalformedMaterialsGiveNullAndAWarning) {
    assets.Write("Materials/Cut.json", R"({"colour": [1, 1)");
    assets.Write("Materials/List.json", "[1, 2, 3]");
    for (const char* path : {"Materials/None", "Materials/Cut", "Materials/List"}) {
        // Without clearing, warnings from an earlier path would still be in the log when the next
        // one is checked.
        log.Clear();
        EXPECT_EQ(materials.Load(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path)) << path;
    }
}

}  // namespace
}  // namespace engine
