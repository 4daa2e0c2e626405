// The interface's bands draw in order, whatever camera draws what: the loading curtain over
// everything, lists and carousels included, and a lesson over the screen it explains, lists
// included; and the layout check sees an element drawn above them that is not theirs.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/ui/framework/ShellScenes.h"
#include "game/ui/framework/UI_GameLoading.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/screens/UI_Tutorial.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

// The layers that screens draw lists on: the shell's list camera's, the templates' own list
// cameras' (at depth 12, as the templates have them), and what floats over the lists.
constexpr int kTemplateListLayer = 9;

class DrawOrderTest : public ShellTest {
protected:
    void SetUp() override {
        screens = &Launch();
        engine::Camera* templateCamera = engine::Scene::CreateObject("TemplateListCamera")->Add<engine::Camera>();
        templateCamera->SetDepth(12.0f);
        templateCamera->SetClear(engine::ClearMode::DepthOnly);
        templateCamera->SetLayerMask(1u << kTemplateListLayer);
        for (const int layer : {ShellScenes::kScreenLayer, ShellScenes::kListLayer, kTemplateListLayer, ShellScenes::kFloatingLayer})
            Row(layer);
        screens->uiGameLoading->SetHide();
    }

    // A bright picture over the whole screen, on the layer.
    static engine::Object* Row(int layer) {
        engine::Object* row = engine::Scene::CreateObject("Row" + std::to_string(layer));
        row->SetLayer(layer);
        row->GetTransform().SetLocalPosition({0.5f, 0.5f, 50.0f});
        row->Add<engine::ScreenTexture>()->SetTexture(engine::TextureRegistry::Shared().Load("UI/MySquad/Row"));
        return row;
    }

    // The owner of the last picture drawn.
    static const engine::Object* DrawnLast() {
        const engine::DrawList list = engine::DrawList::Build();
        const engine::Object* last = nullptr;
        for (const engine::CameraPass& pass : list.passes)
            for (const engine::ScreenItem& item : pass.screenItems)
                if (const auto* texture = std::get_if<engine::DrawnTexture>(&item)) last = &texture->source->Owner();
        return last;
    }

    UI_Manage* screens = nullptr;
};

TEST_F(DrawOrderTest, ListsDrawOverTheScreensAndWhatFloatsOverTheLists) {
    Frames(1);
    std::vector<std::string> order;
    const engine::DrawList list = engine::DrawList::Build();
    for (const engine::CameraPass& pass : list.passes)
        for (const engine::ScreenItem& item : pass.screenItems)
            if (const auto* texture = std::get_if<engine::DrawnTexture>(&item); texture && texture->objectName.starts_with("Row"))
                order.push_back(texture->objectName);
    EXPECT_EQ(order, (std::vector<std::string>{"Row5", "Row6", "Row9", "Row14"}));
}

TEST_F(DrawOrderTest, TheCurtainCoversTheScreensAndEveryList) {
    screens->uiGameLoading->SetShowing();
    Frames(1);
    EXPECT_EQ(DrawnLast(), &screens->uiGameLoading->Owner());
    EXPECT_TRUE(layoutcheck::OverlayFaults(engine::DrawList::Build()).empty());
}

TEST_F(DrawOrderTest, ALessonDimsTheScreenItExplainsListsIncluded) {
    UI_Tutorial::uiTutorialParameter = {};
    UI_Tutorial::uiTutorialParameter.CurrentShowMode = UITurialShowMode::ShowNullArea;
    engine::Object* lesson = engine::Templates::Instantiate("UIPrefab/UI_Tutorial");
    ASSERT_NE(lesson, nullptr);
    lesson->Get<UI_Tutorial>()->Show({});
    Frames(1);
    EXPECT_TRUE(layoutcheck::OverlayFaults(engine::DrawList::Build()).empty());

    // A camera of its own above the lesson's: its picture is not the lesson's.
    engine::Camera* above = engine::Scene::CreateObject("AboveCamera")->Add<engine::Camera>();
    above->SetDepth(30.0f);
    above->SetClear(engine::ClearMode::DepthOnly);
    above->SetLayerMask(1u << 20);
    Row(20);
    Frames(1);
    const std::vector<std::string> faults = layoutcheck::OverlayFaults(engine::DrawList::Build());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Row20 is drawn above"), std::string::npos) << faults[0];
}

}  // namespace
