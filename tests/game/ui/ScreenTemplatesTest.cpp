// The templates of the pad, the main menu, the money display and the tutorial overlay: each
// builds its screen with every element its fields name and every picture it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ResourceFolders.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/framework/ShippedScreenTemplates.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "game/ui/screens/UI_MainMenu.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

// The pictures of the object and everything below it that have none.
std::string WithoutPicture(const engine::Object& object) {
    // Collects the names in one string, each followed by a space; an empty result means that
    // nothing lacks its picture, which is what Built() compares with.
    std::string missing;
    const engine::ScreenTexture* texture = object.Get<engine::ScreenTexture>();
    // An object with no ScreenTexture component is passed over: only one that has the component
    // but no picture in it is reported.
    if (texture != nullptr && !texture->Texture()) missing += object.Name() + " ";
    // The recursion adds a parent's name before those of its children, so a failure lists the
    // names in tree order.
    for (const engine::Object* child : object.Children()) missing += WithoutPicture(*child);
    return missing;
}

// Instantiates the template at `path` and hands out its root's Screen component. The path goes
// into both messages because several templates pass through here in one test. The reference lasts
// only as long as the instantiated object, which nothing here destroys.
template <class Screen>
Screen& Built(const char* path) {
    engine::Object* root = engine::Templates::Instantiate(path);
    EXPECT_NE(root, nullptr) << path;
    EXPECT_EQ(WithoutPicture(*root), "") << path;
    return *root->Get<Screen>();
}

// The templates the start-up checks are exactly the files the game ships in assets/UIPrefab, and
// the shipped ones pass the check.
TEST(ShippedScreenTemplates, AreTheFilesOfTheAssetsFolderAndAllCanBeUsed) {
    const std::filesystem::path folder = std::filesystem::path(FOOTBALL_SOURCE_DIR) / "assets";
    // Sets on both sides make the comparison independent of order, as a directory iterator
    // promises none.
    std::set<std::string> files;
    // stem() drops the extension, which gives the form the templates are asked for by:
    // "UIPrefab/UI_MainMenu". Subfolders are not descended into.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "UIPrefab"))
        files.insert("UIPrefab/" + entry.path().stem().string());
    const std::span<const std::string_view> paths = ShippedScreenTemplates::Paths();
    // Fails in both directions: for a file missing from the list and for a listed path without a
    // file.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()), files);
    EXPECT_EQ(ShippedScreenTemplates::FirstProblem(engine::ResourceFolders({folder})), std::nullopt);
}

TEST_F(ShellTest, TheScreensTemplatesNameTheirElementsAndPictures) {
    const UI_DoubleTouch& pad = Built<UI_DoubleTouch>("UIPrefab/UI_DoubleTouch");
    // ASSERT rather than EXPECT, because the next lines dereference the button; a null one ends
    // the test here.
    ASSERT_NE(pad.btButtonA, nullptr);
    EXPECT_EQ(pad.btButtonA->Owner().Name(), "AButton");
    // The button holds a pointer back to its own screen, so the template has to link the two both
    // ways.
    EXPECT_EQ(pad.btButtonA->uiDoubleTouch, &pad);
    EXPECT_TRUE(pad.btButtonA->isCalTime);
    EXPECT_EQ(pad.btButtonA->sendMessageWaitTime, 0.0f);
    ASSERT_NE(pad.btButtonB, nullptr);
    EXPECT_EQ(pad.btButtonB->Owner().Name(), "BButton");
    EXPECT_EQ(pad.btButtonB->sendMessageWaitTime, 0.1f);

    EXPECT_NE(Built<UI_MainMenu>("UIPrefab/UI_MainMenu").bt_League, nullptr);

    const UI_GameMoneyShow& money = Built<UI_GameMoneyShow>("UIPrefab/UI_GameMoneyShow");
    EXPECT_TRUE(money.bt_MoneyAdd && money.bt_PointAdd && money.textMoney && money.textPoint && money.AddCoins &&
                money.AddPoints);
    // The plus button's main picture must be the very component that AddCoins names, not a second
    // one that looks the same.
    EXPECT_EQ(money.bt_MoneyAdd->MainGUITexture, money.AddCoins);

    const UI_Tutorial& tutorial = Built<UI_Tutorial>("UIPrefab/UI_Tutorial");
    for (const engine::ScreenTexture* panel : tutorial.guiTextures) EXPECT_NE(panel, nullptr);
    for (const engine::TextLabel* line : tutorial.guiTexts) EXPECT_NE(line, nullptr);
    for (const engine::Object* element : {tutorial.objectTexts, tutorial.objectArrowCurve, tutorial.objectArrowStraight,
                                          tutorial.objectBlueFrame, tutorial.objectCircle, tutorial.objectFinger})
        EXPECT_NE(element, nullptr);
}

}  // namespace
