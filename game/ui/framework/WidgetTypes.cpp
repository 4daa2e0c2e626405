/*
 * Registers the UI components under the names screen templates use, each with a table of setters
 * keyed by field name. RegisterWidgetTypes is the entry point and runs one function per group of
 * widgets, then adds the money display itself. Types with common fields take them from a shared
 * table, which With joins to their own entries. Plain members are bound through Field and a member
 * pointer, while the pad screen and the clip sets have hand-written setters that look up or add
 * things and return false when the value cannot be used.
 */
#include "game/ui/framework/WidgetTypes.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationComponent.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TemplateFields.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/Color32Field.h"
#include "game/ui/framework/ChangeThreeGUITexture.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/FocusTypes.h"
#include "game/ui/framework/FontSelect.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/GUITextScale.h"
#include "game/ui/framework/GUITextureAnimationEvent.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/GUITextureScale.h"
#include "game/ui/framework/GUITextureScaleQuare.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/MyButtonContainer.h"
#include "game/ui/framework/MyButtonForCalTime.h"
#include "game/ui/framework/MyButtonLogicUpdate.h"
#include "game/ui/framework/MyText.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/Text3D.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_GameMoneyShow.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// The fields every button shares.
FieldSetters ButtonFields() {
    // The setters point at ButtonBase members, so one table serves the button types registered
    // below. The keys are the names templates write, so renaming a key here breaks templates that
    // use it, while the C++ member can be renamed freely.
    return {
        {"buttonActivedType", Field(&ButtonBase::buttonActivedType)},
        {"MainGUITexture", Field(&ButtonBase::MainGUITexture)},
        {"buttonState", Field(&ButtonBase::buttonState)},
        {"activatedTexture", Field(&ButtonBase::activatedTexture)},
        {"receiveMessage", Field(&ButtonBase::receiveMessage)},
        {"sendMessageWaitTime", Field(&ButtonBase::sendMessageWaitTime)},
        {"activedScale", Field(&ButtonBase::activedScale)},
        {"activedColor", Field(&ButtonBase::activedColor)},
        {"normalColor", Field(&ButtonBase::normalColor)},
        {"isTwoTouch", Field(&ButtonBase::isTwoTouch)},
        {"isDisableChangeFace", Field(&ButtonBase::isDisableChangeFace)},
    };
}

// The pad screen by element path (it is a screen of the template, not a plain component type).
bool SetPad(engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
    // A setter is handed the base component, so the cast recovers the concrete type; it gives null
    // if the setter is ever attached to another type.
    auto* button = dynamic_cast<MyButtonForCalTime*>(&component);
    engine::Object* element = nullptr;
    // A wrong component or an unreadable value returns before the field is written, so the button
    // keeps the pad it had.
    if (button == nullptr || !engine::TemplateFields::Reader<engine::Object*>::Read(j, element, context)) return false;
    // The template names an element, but the button needs the pad component on it, hence the
    // lookup. A null element clears the pad.
    button->uiDoubleTouch = element != nullptr ? element->Get<UI_DoubleTouchBase>() : nullptr;
    // A null element is a valid way to say there is no pad and counts as success. An element that
    // was found but carries no UI_DoubleTouchBase counts as failure, and by then uiDoubleTouch is
    // already null.
    return button->uiDoubleTouch != nullptr || element == nullptr;
}

// ButtonFields is called afresh for each button type, so what With adds for one type does not show
// up in another's table.
void RegisterButtons() {
    ComponentTypes::Register<MyButton>("MyButton", With(ButtonFields(), {
        {"buttonSound", Field(&MyButton::buttonSound)},
        {"renderCam", Field(&MyButton::renderCam)},
    }));
    // uiDoubleTouch uses SetPad instead of Field because the pad has to be fetched from the
    // element the template names.
    ComponentTypes::Register<MyButtonForCalTime>("MyButtonForCalTime", With(ButtonFields(), {
        {"uiDoubleTouch", SetPad},
        {"isCalTime", Field(&MyButtonForCalTime::isCalTime)},
    }));
    // This type is set by the shared button fields alone, so it needs no With.
    ComponentTypes::Register<MyButtonLogicUpdate>("MyButtonLogicUpdate", ButtonFields());
    // The container gets its own table without the shared button fields; a template sets those on
    // the buttons themselves.
    ComponentTypes::Register<MyButtonContainer>("MyButtonContainer", {
        {"btMain", Field(&MyButtonContainer::btMain)},
        {"childrenObject", Field(&MyButtonContainer::childrenObject)},
        {"activedType", Field(&MyButtonContainer::activedType)},
    });
}

// Shared by FontSelect and MyText in the same way as ButtonFields: the setters point at LabelFont
// members, and each type adds its own colour switch.
FieldSetters LabelFontFields() {
    return {
        {"fonts", Field(&LabelFont::fonts)},
        {"txtShadow", Field(&LabelFont::txtShadow)},
        {"shadowMats", Field(&LabelFont::shadowMats)},
        {"fontColor", Field(&LabelFont::fontColor)},
        {"isInAnimation", Field(&LabelFont::isInAnimation)},
        {"isExtend", Field(&LabelFont::isExtend)},
        {"heightList", Field(&LabelFont::heightList)},
    };
}

void RegisterTextAndTextureWidgets() {
    // The key here is isSetColer, while MyText uses isSetColor. A template must spell the key as
    // its own type does, so the two entries cannot be swapped or merged into LabelFontFields.
    ComponentTypes::Register<FontSelect>("FontSelect", With(LabelFontFields(), {{"isSetColer", Field(&FontSelect::isSetColer)}}));
    ComponentTypes::Register<MyText>("MyText", With(LabelFontFields(), {{"isSetColor", Field(&MyText::isSetColor)}}));
    ComponentTypes::Register<GUIOnOffExchange>("GUIOnOffExchange", {
        {"guiOnText", Field(&GUIOnOffExchange::guiOnText)},
        {"guiOffText", Field(&GUIOnOffExchange::guiOffText)},
        {"guiOnBackGround", Field(&GUIOnOffExchange::guiOnBackGround)},
        {"guiOffBackGround", Field(&GUIOnOffExchange::guiOffBackGround)},
        {"guiButton", Field(&GUIOnOffExchange::guiButton)},
        {"MinX", Field(&GUIOnOffExchange::MinX)},
        {"MaxX", Field(&GUIOnOffExchange::MaxX)},
        {"moveSpeed", Field(&GUIOnOffExchange::moveSpeed)},
    });
    ComponentTypes::Register<GUIProgressControl>("GUIProgressControl", {
        {"guiProgress", Field(&GUIProgressControl::guiProgress)},
        {"minXOffset", Field(&GUIProgressControl::minXOffset)},
        {"maxXOffset", Field(&GUIProgressControl::maxXOffset)},
    });
    ComponentTypes::Register<GUITextureGradualChange>("GUITextureGradualChange", {
        {"guiTextureArray", Field(&GUITextureGradualChange::guiTextureArray)},
        {"isRecyling", Field(&GUITextureGradualChange::isRecyling)},
        {"animationDisappearSpeed", Field(&GUITextureGradualChange::animationDisappearSpeed)},
        {"animationAppearSpeed", Field(&GUITextureGradualChange::animationAppearSpeed)},
    });
    // An empty table still matters: it makes the type known by name, so a template can put it on
    // an element, though it offers no fields to set.
    ComponentTypes::Register<GUITextureScale>("GUITextureScale", {});
    ComponentTypes::Register<GUITextureScaleQuare>("GUITextureScaleQuare",
                                                   {{"currentRadio", Field(&GUITextureScaleQuare::currentRadio)}});
    ComponentTypes::Register<GUITextScale>("GUITextScale", {});
    ComponentTypes::Register<GUITextureAnimationEvent>("GUITextureAnimationEvent", {});
    ComponentTypes::Register<Text3D>("Text3D", {});
}

// Both types here have only fields of their own, so each table is written out whole. A new member
// that templates should set needs an entry here as well as its declaration.
void RegisterSlidingWidgets() {
    ComponentTypes::Register<ChangeTextureGraduateDisapear>("ChangeTextureGraduateDisapear", {
        {"LeftClothes", Field(&ChangeTextureGraduateDisapear::LeftClothes)},
        {"RightClothes", Field(&ChangeTextureGraduateDisapear::RightClothes)},
        {"desRect", Field(&ChangeTextureGraduateDisapear::desRect)},
        {"srcColor", Field(&ChangeTextureGraduateDisapear::srcColor)},
        {"desColor", Field(&ChangeTextureGraduateDisapear::desColor)},
        {"MinXPos", Field(&ChangeTextureGraduateDisapear::MinXPos)},
        {"MaxXPos", Field(&ChangeTextureGraduateDisapear::MaxXPos)},
        {"MiddleXPos", Field(&ChangeTextureGraduateDisapear::MiddleXPos)},
        {"MinX_YPos", Field(&ChangeTextureGraduateDisapear::MinX_YPos)},
        {"MaxX_YPos", Field(&ChangeTextureGraduateDisapear::MaxX_YPos)},
        {"MiddleX_YPos", Field(&ChangeTextureGraduateDisapear::MiddleX_YPos)},
        {"MoveSpeed", Field(&ChangeTextureGraduateDisapear::MoveSpeed)},
        {"ZLayerMax", Field(&ChangeTextureGraduateDisapear::ZLayerMax)},
        {"ZLayerMin", Field(&ChangeTextureGraduateDisapear::ZLayerMin)},
        {"currentShowWhichSide", Field(&ChangeTextureGraduateDisapear::currentShowWhichSide)},
    });
    ComponentTypes::Register<ChangeThreeGUITexture>("ChangeThreeGUITexture", {
        {"guiTextures", Field(&ChangeThreeGUITexture::guiTextures)},
        {"textures", Field(&ChangeThreeGUITexture::textures)},
        {"leftXMoveSpeed", Field(&ChangeThreeGUITexture::leftXMoveSpeed)},
    });
}

// A clip player's clips come from clip sets named by resource path ("Animations/UI_Tutorial").
template <class Clips>
bool AddClipSets(engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
    // The template parameter lets one body serve both clip players, which are cast to their own
    // type and need only an AddClipSet that takes a name.
    auto* clips = dynamic_cast<Clips*>(&component);
    std::vector<std::string> sets;
    // The whole list is read before anything is added, so an unreadable list adds no sets at all.
    if (clips == nullptr || !engine::TemplateFields::Reader<std::vector<std::string>>::Read(j, sets, context)) return false;
    // Sets are added in the order the template lists them, and an empty list is accepted and adds
    // nothing.
    for (const std::string& set : sets) clips->AddClipSet(set);
    return true;
}

void RegisterClipPlayers() {
    // AddClipSets is instantiated once per player type, because its cast must match the component
    // it is registered for.
    ComponentTypes::Register<engine::animation::AnimationComponent>("AnimationComponent", {{"clipSets", AddClipSets<engine::animation::AnimationComponent>}});
    ComponentTypes::Register<ScreenTextureClips>("ScreenTextureClips", {{"clipSets", AddClipSets<ScreenTextureClips>}});
}

}  // namespace

void RegisterWidgetTypes() {
    RegisterButtons();
    // The focus types are registered by their own function, declared in FocusTypes.h; calling it
    // here means one call to RegisterWidgetTypes covers them too.
    RegisterFocusTypes();
    RegisterTextAndTextureWidgets();
    RegisterSlidingWidgets();
    RegisterClipPlayers();
    ComponentTypes::Register<UI_GameMoneyShow>("UI_GameMoneyShow", {
        {"bt_MoneyAdd", Field(&UI_GameMoneyShow::bt_MoneyAdd)},
        {"bt_PointAdd", Field(&UI_GameMoneyShow::bt_PointAdd)},
        {"textMoney", Field(&UI_GameMoneyShow::textMoney)},
        {"textPoint", Field(&UI_GameMoneyShow::textPoint)},
        {"AddCoins", Field(&UI_GameMoneyShow::AddCoins)},
        {"AddPoints", Field(&UI_GameMoneyShow::AddPoints)},
    });
}
