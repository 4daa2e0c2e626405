// The carousels: the sliding strips of the low club and country chooser and of the quick-play
// selection (placement round the shown team, stepping and wrapping, the slide and its snap,
// recycling, the label), and the high chooser's five-slot list with its kits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/ResourcesName.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/ChangeThreeGUITexture.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "game/ui/screens/UI_SelectTeamsItem.h"
#include "game/ui/screens/UI_SelectTeamsList.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

using Purpose = ChooseClubOrConutry;

// Tests build a strip with Strip, advance it with Slide and compare the shown index with the
// items' x positions. The start index is a static of the list class and outlives a strip, so Strip
// sets it anew for each one it builds.
class ChooserCarouselTest : public ShellTest {
protected:
    void SetUp() override {
        RegisterScreens();
        camera = engine::Scene::CreateObject("StripCamera")->Add<engine::Camera>();
    }

    // The low chooser's strip with its cross-fade and label, shown from `start`.
    UI_ChooseClubOrCountryList& Strip(int start, Purpose purpose = Purpose::ChooseClubOrCountry_ChooseClub) {
        engine::Object* object = engine::Scene::CreateObject("Strip");
        auto* strip = object->Add<UI_ChooseClubOrCountryList>();
        strip->guiTextureGradualChange = object->Add<GUITextureGradualChange>();
        strip->textCountryOrClubName = engine::Scene::CreateObject("Name")->Add<engine::TextLabel>();
        UI_ChooseClubOrCountryList::CurrentShowNumber = start;
        strip->Show(UI_ChooseClubOrCountryList::Layout(purpose, camera));
        return *strip;
    }
    // Gives an item's place in whole spacings rather than world units: 0 is the shown team,
    // negative is to its left, positive to its right. The same expectations then hold whatever
    // spacing a strip uses.
    static float SpacingsOf(const SlidingStripList& strip, int item) {
        const float x = strip.uiChooseClubOrCountryItemList[static_cast<size_t>(item)]->GetTransform().Position().x;
        return x / strip.listItemPara.IteamSpacing;
    }
    // Frames until the slide ends; how long it took.
    float Slide(const SlidingStripList& strip) {
        int frames = 0;
        // The cap of 500 frames ends the loop even if the strip never stops; the time returned is
        // then far above the upper bounds the tests set, so they fail instead of hanging.
        while (strip.listItemPara.currentMoveState != MoveState::Move_Stop && frames < 500) {
            Frames(1);
            ++frames;
        }
        return frames * kFrame;
    }
    static int Shown(const SlidingStripList& strip) { return strip.listItemPara.currentShowNumber; }

    engine::Camera* camera = nullptr;
};

TEST_F(ChooserCarouselTest, TheItemsStandRoundTheShownTeam) {
    // Both ends of the ring and one team between. Of the 32 items 16 stand to the left and 15 to
    // the right: with 7 shown, item 6 is at -1, item 22 at 15 and item 23 at -16.
    for (const int s : {0, 7, 31}) {
        UI_ChooseClubOrCountryList& strip = Strip(s);
        EXPECT_EQ(SpacingsOf(strip, s), 0.0f);
        EXPECT_EQ(SpacingsOf(strip, (s + 16) % 32), -16.0f) << s;
        EXPECT_EQ(SpacingsOf(strip, (s + 15) % 32), 15.0f) << s;
        EXPECT_EQ(SpacingsOf(strip, (s + 31) % 32), -1.0f) << s;
        EXPECT_EQ(strip.textCountryOrClubName->Text(), ResourcesName::ClubFlagString[static_cast<size_t>(s)]);
        // Removes this strip before the next start is tried, so that strips do not pile up in the
        // scene.
        engine::Scene::Destroy(&strip.Owner());
    }
    EXPECT_EQ(camera->Viewport(), (engine::Rect{0.358f, 0.1f, 0.27f, 0.8f}));
}

TEST_F(ChooserCarouselTest, AStartOutsideTheRingIsTakenAsItsNearestEnd) {
    // A start outside 0 to 31 is clamped, not wrapped: 40 becomes 31, where a wrap would give 8.
    // The static is written back as well, so later readers see the index that is really shown.
    EXPECT_EQ(Shown(Strip(-1)), 0);
    EXPECT_EQ(UI_ChooseClubOrCountryList::CurrentShowNumber, 0) << "corrected too";
    EXPECT_EQ(Shown(Strip(40)), 31);
    EXPECT_EQ(UI_ChooseClubOrCountryList::CurrentShowNumber, 31);
}

// The left arrow (MoveRight) shows the previous team, the right arrow (MoveLeft) the next; the
// label changes when the slide ends, one spacing at 3 a second.
TEST_F(ChooserCarouselTest, AStepSlidesTheStripOneSpacingAndWrapsAtTheEnds) {
    UI_ChooseClubOrCountryList& strip = Strip(0);
    // The index moves at the press, from 0 round to 31, while the label waits for the end of the
    // slide. The two checks below hold that difference before a single frame has run.
    strip.MoveRight();
    EXPECT_EQ(Shown(strip), 31);
    EXPECT_EQ(strip.textCountryOrClubName->Text(), ResourcesName::ClubFlagString[0]) << "until the slide ends";
    const float took = Slide(strip);
    // The slide ends on the first frame that covers the whole distance, so it can take up to one
    // frame more than the exact third of a second. The snap then removes any overshoot.
    EXPECT_GE(took, 1.0f / 3.0f);
    EXPECT_LE(took, 1.0f / 3.0f + kFrame);
    EXPECT_EQ(SpacingsOf(strip, 31), 0.0f) << "snapped onto x = 0";
    EXPECT_EQ(strip.textCountryOrClubName->Text(), ResourcesName::ClubFlagString[31]);
    strip.MoveLeft();
    EXPECT_EQ(Shown(strip), 0);
    Slide(strip);
    EXPECT_EQ(SpacingsOf(strip, 0), 0.0f);
}

TEST_F(ChooserCarouselTest, AnOppositeStepTurnsTheSlideRoundAndARepeatedOneIsIgnored) {
    UI_ChooseClubOrCountryList& strip = Strip(5);
    // The second press comes while the first slide is under way. The index goes 5, 6, 5 and the
    // strip returns from where it is, so item 5 must end exactly on x = 0.
    strip.MoveLeft();
    Frames(5);
    strip.MoveRight();
    EXPECT_EQ(Shown(strip), 5);
    Slide(strip);
    EXPECT_EQ(SpacingsOf(strip, 5), 0.0f) << "back where it began";
    EXPECT_EQ(strip.textCountryOrClubName->Text(), ResourcesName::ClubFlagString[5]);

    strip.MoveLeft();
    Frames(3);
    // Same direction in mid-slide: the press is dropped, not queued, so the index stays at 6
    // instead of reaching 7.
    strip.MoveLeft();
    EXPECT_EQ(Shown(strip), 6) << "one team only";
    Slide(strip);
    EXPECT_EQ(SpacingsOf(strip, 6), 0.0f);
}

TEST_F(ChooserCarouselTest, ManyStepsOneWayKeepTheRingWithinASpacingOfItsEnds) {
    UI_ChooseClubOrCountryList& strip = Strip(3);
    // Forty steps are more than one full turn of 32, so the strip has to recycle items from one
    // end to the other. Starting at 3 it ends on 43 % 32 = 11.
    for (int step = 0; step < 40; ++step) {
        strip.MoveLeft();
        Slide(strip);
    }
    EXPECT_EQ(Shown(strip), (3 + 40) % 32);
    for (int item = 0; item < 32; ++item) {
        // A resting strip spans -16 to 15; one further spacing is allowed at either end for an
        // item not yet recycled. The 1e-3 absorbs rounding gathered over the forty slides.
        EXPECT_GE(SpacingsOf(strip, item), -17.0f - 1e-3f) << item;
        EXPECT_LE(SpacingsOf(strip, item), 16.0f + 1e-3f) << item;
    }
}

// A country strip shows the country flags and names, hiding the club part of each item.
TEST_F(ChooserCarouselTest, ACountryStripShowsTheCountries) {
    UI_ChooseClubOrCountryList& strip = Strip(2, Purpose::ChooseClubOrCountry_ChooseCountry);
    // The list holds its items by a more general type, so the cast is needed to reach the flag
    // members, and a null result means that the strip built another kind of item.
    auto* item = dynamic_cast<UI_ChooseClubOrCountryItem*>(strip.uiChooseClubOrCountryItemList[2]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->guiTextureCountryFlag->Texture()->Path(), "UI/CountryFlag/" + ResourcesName::ForResourceCountryFlagString[2]);
    EXPECT_FALSE(item->objectFrontTeamFlag->ActiveSelf());
    EXPECT_EQ(strip.textCountryOrClubName->Text(), ResourcesName::CountryFlagString[2]);
    EXPECT_EQ(strip.guiTextureGradualChange->guiTextureArray[2], item->guiTextureCountryFlag);
    EXPECT_FALSE(strip.guiTextureGradualChange->guiTextureArray[3]->Owner().ActiveSelf()) << "only the shown flag";
}

// The quick-play strips: 0.76 apart on their own layer, from the selection's left or right team.
TEST_F(ChooserCarouselTest, TheQuickPlayStripsStartAtTheirSidesTeam) {
    // The right side's start is out of range on purpose: the strip clamps it to 31 for itself but
    // leaves the selection's static at 40.
    UI_SelectTeams::leftTeamShowNumber = 4;
    UI_SelectTeams::rightTeamShowNumber = 40;
    engine::Object* object = engine::Scene::CreateObject("Right");
    auto* strip = object->Add<UI_SelectTeamsList>();
    strip->renderCamera = camera;
    strip->CurrentLayer = 9;
    strip->Show(false);
    EXPECT_EQ(Shown(*strip), 31);
    EXPECT_EQ(UI_SelectTeams::rightTeamShowNumber, 40) << "only the chooser's own index is corrected";
    EXPECT_EQ(strip->uiChooseClubOrCountryItemList[0]->Owner().Layer(), 9);
    // The ring closes after 31, so item 0 stands one spacing to the right of the shown team.
    EXPECT_NEAR(strip->uiChooseClubOrCountryItemList[0]->GetTransform().Position().x, 0.76f, 1e-5f) << "the team after 31";
    strip->MoveLeft();
    // The speed is the same 3 a second, so the narrower spacing shortens the slide to 0.76 / 3,
    // about 0.25 seconds.
    const float took = Slide(*strip);
    EXPECT_GE(took, 0.76f / 3.0f);
    EXPECT_LE(took, 0.76f / 3.0f + kFrame);
    EXPECT_EQ(Shown(*strip), 0);

    auto* left = engine::Scene::CreateObject("Left")->Add<UI_SelectTeamsList>();
    left->Show(true);
    EXPECT_EQ(Shown(*left), 4);
}

// The five-slot list: its flags on the slider, the shown team's kits on the switcher, and the name
// and kits changing at the press.
TEST_F(ChooserCarouselTest, TheHighChoosersListChangesNameAndKitsAtThePress) {
    engine::Object* object = engine::Scene::CreateObject("HighLevel");
    auto* list = object->Add<UI_ChooseClubOrCountryList_HighLevel>();
    list->guiChangeThreeGUITexture = object->Add<ChangeThreeGUITexture>();
    // The slots are laid out evenly from x = 0.2 in steps of 0.15, which puts the middle one (slot
    // 2) at 0.5, the centre of the screen.
    for (int slot = 0; slot < ChangeThreeGUITexture::kSlots; ++slot)
        list->guiChangeThreeGUITexture->guiTextures.push_back(
            &widgettest::TextureAt("slot", {0.2f + 0.15f * slot, 0.5f, 1.0f}, {-20, -20, 40, 40}));
    list->teamClothes = object->Add<ChangeTextureGraduateDisapear>();
    list->teamClothes->LeftClothes = &widgettest::TextureAt("kit1", {0.5f, 0.3f, 2.0f}, {-20, -20, 40, 40});
    list->teamClothes->RightClothes = &widgettest::TextureAt("kit2", {0.6f, 0.3f, 1.0f}, {-10, -10, 20, 20});
    list->textCountryOrClubName = engine::Scene::CreateObject("Name")->Add<engine::TextLabel>();
    UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber = 33;
    list->Show({.chooseWhitch = Purpose::ChooseClubOrCountry_ChooseCountry, .renderCamera = camera});
    EXPECT_EQ(UI_ChooseClubOrCountryList_HighLevel::CurrentShowNumber, 31);
    EXPECT_EQ(camera->Viewport(), (engine::Rect{0.32f, 0.2f, 0.34f, 0.2f}));
    // The slider is given the flags of all 32 teams, although it has just five slots to show them
    // in.
    EXPECT_EQ(list->guiChangeThreeGUITexture->textures.size(), 32u);
    const std::string& country = ResourcesName::ForResourceCountryFlagString[31];
    EXPECT_EQ(list->guiChangeThreeGUITexture->textures[31]->Path(), "UI/CountryFlag/" + country);
    EXPECT_EQ(list->teamClothes->LeftClothes->Texture()->Path(), "UI/Clothes/Country/" + country + "1");
    EXPECT_EQ(list->teamClothes->RightClothes->Texture()->Path(), "UI/Clothes/Country/" + country + "2");

    // No frame runs between the presses from here on, so whatever has changed was changed by the
    // press itself. The index wraps from 31 to 0.
    list->MoveLeft();
    EXPECT_EQ(list->listItemPara.currentShowNumber, 0);
    EXPECT_EQ(list->textCountryOrClubName->Text(), ResourcesName::CountryFlagString[0]) << "at the press";
    EXPECT_EQ(list->teamClothes->LeftClothes->Texture()->Path(),
              "UI/Clothes/Country/" + ResourcesName::ForResourceCountryFlagString[0] + "1");
    list->MoveLeft();
    EXPECT_EQ(list->listItemPara.currentShowNumber, 0) << "already sliding that way";
    // An opposite press is accepted in mid-slide, as on the low strip, and takes the index back
    // from 0 to 31.
    list->MoveRight();
    EXPECT_EQ(list->listItemPara.currentShowNumber, 31);
}

}  // namespace
