#pragma once
// The focus graph's components and the scrolling lists' shared parts by name, for the screen
// templates: the node and the container list, the rows of the vertical lists, and the field
// setters every focus controller shares.

#include "game/ui/framework/FieldSetterSets.h"

void RegisterFocusTypes();

namespace FocusTypes {

// IJBCL and startFocusNode.
engine::FieldSetters ControllerFields();
// The controller's fields and the speed of its list following (under `speedName`).
engine::FieldSetters FollowingControllerFields(const char* speedName = "MoveSpeed");
// Registers a focus controller with its own fields besides the shared ones.
template <class Controller>
void RegisterController(const char* name, engine::FieldSetters fields = {}) {
    engine::ComponentTypes::Register<Controller>(name, With(std::move(fields), ControllerFields()));
}

}  // namespace FocusTypes
