#pragma once
// The focus nodes the league table and the fixture grid make for their rows in TV mode: made from
// the node template under a node list of the focus tree, one per row, showing the focus by tint on
// the row's texture, with no button (A on a row only shows the press).

#include "game/ui/framework/ButtonTypes.h"

namespace engine {
class Camera;
class ScreenTexture;
}  // namespace engine
class InputJoystickButtonContainerList;
class InputJoystickButtonNode;

namespace ListFocusNodes {

struct Look {
    Color32 normalColor;
    Color32 activeColor;
};

// Destroys the list's nodes and leaves it `slots` empty slots.
void ClearNodes(InputJoystickButtonContainerList& list, int slots);
// A node under the list, put in slot `slot`; null when the node template is missing.
InputJoystickButtonNode* AddNode(InputJoystickButtonContainerList& list, int slot, engine::ScreenTexture* texture,
                                 engine::Camera* camera, const Look& look);

}  // namespace ListFocusNodes
