/*
 * Ties the field names used in templates to members of the focus components. ControllerFields
 * holds the setters that focus controllers share, FollowingControllerFields adds the scroll speed
 * to them, and RegisterFocusTypes registers the node, the container list and the plain row.
 * Templates refer to types and fields by these strings, so a member can be renamed freely, but a
 * changed string needs the templates changed with it.
 */
#include "game/ui/framework/FocusTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "game/ui/framework/Color32Field.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/ListFollowingController.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TopToDownList.h"

namespace {

using engine::ComponentTypes;
using engine::TemplateFields::Field;

}  // namespace

namespace FocusTypes {

// Builds a new set on each call, so a caller may add to it or move from it without touching
// another controller's fields.
engine::FieldSetters ControllerFields() {
    return {
        {"IJBCL", Field(&InputJoystickController::IJBCL)},
        {"startFocusNode", Field(&InputJoystickController::startFocusNode)},
    };
}

// The speed lies inside the controller's following member, which a plain pointer to a member of
// the controller cannot reach, so its setter is written out by hand.
engine::FieldSetters FollowingControllerFields(const char* speedName) {
    engine::FieldSetters fields = ControllerFields();
    fields.emplace(speedName, [](engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
        auto* controller = dynamic_cast<ListFollowingController*>(&component);
        float speed = 0.0f;
        // The value is read into a local first: when the component is of another type or the value
        // is refused, the setter returns false and MoveSpeed keeps what it had.
        if (controller == nullptr || !engine::TemplateFields::Reader<float>::Read(j, speed, context)) return false;
        controller->following.MoveSpeed = speed;
        return true;
    });
    return fields;
}

}  // namespace FocusTypes

void RegisterFocusTypes() {
    // Each entry pairs a name with a pointer to the member. A member that is not listed has no
    // setter here, so a new template field needs its own entry.
    ComponentTypes::Register<InputJoystickButtonNode>("InputJoystickButtonNode", {
        {"currentButtonType", Field(&InputJoystickButtonNode::currentButtonType)},
        {"buttonType", Field(&InputJoystickButtonNode::buttonType)},
        {"button", Field(&InputJoystickButtonNode::button)},
        {"B_button", Field(&InputJoystickButtonNode::B_button)},
        {"buttonEnable", Field(&InputJoystickButtonNode::buttonEnable)},
        {"RenderCamera", Field(&InputJoystickButtonNode::RenderCamera)},
        {"MainTexture", Field(&InputJoystickButtonNode::MainTexture)},
        {"PressedTexture", Field(&InputJoystickButtonNode::PressedTexture)},
        {"focusedAniType", Field(&InputJoystickButtonNode::focusedAniType)},
        {"PressedAniType", Field(&InputJoystickButtonNode::PressedAniType)},
        {"normalColor", Field(&InputJoystickButtonNode::normalColor)},
        {"activeColor", Field(&InputJoystickButtonNode::activeColor)},
        {"activeScale", Field(&InputJoystickButtonNode::activeScale)},
        {"activeTime", Field(&InputJoystickButtonNode::activeTime)},
    });
    ComponentTypes::Register<InputJoystickButtonContainerList>("InputJoystickButtonContainerList", {
        {"buttonType", Field(&InputJoystickButtonContainerList::buttonType)},
        {"buttonNodes", Field(&InputJoystickButtonContainerList::buttonNodes)},
        {"buttonLists", Field(&InputJoystickButtonContainerList::buttonLists)},
        {"Enable", Field(&InputJoystickButtonContainerList::Enable)},
    });
    // This list does not draw on ListItemFields: renderCamera and bt_Choose are here but not
    // there, culling is there but not here. A field added to the shared set does not reach this
    // type by itself.
    ComponentTypes::Register<TopToDownListItem>("TopToDownListItem", {
        {"mainChildTexture", Field(&TopToDownListItem::mainChildTexture)},
        {"renderCamera", Field(&TopToDownListItem::renderCamera)},
        {"objectEmptyObject", Field(&TopToDownListItem::objectEmptyObject)},
        {"bt_Choose", Field(&TopToDownListItem::bt_Choose)},
    });
}
