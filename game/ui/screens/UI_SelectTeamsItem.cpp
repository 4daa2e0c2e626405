/*
 * Dresses one strip item as a club by keeping its index, moving its whole object tree to the
 * list's layer and loading the flag.
 */
#include "game/ui/screens/UI_SelectTeamsItem.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/TeamPictures.h"

namespace {

// The list's camera draws a single layer, so a child left on another would not appear.
void SetLayerWithChildren(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (engine::Object* child : object.Children()) SetLayerWithChildren(*child, layer);
}

}  // namespace

engine::ScreenTexture* UI_SelectTeamsItem::SetTeam(int index, int layer) {
    ItemIndex = index;
    SetLayerWithChildren(Owner(), layer);
    if (guiTextureTeamFlag != nullptr) guiTextureTeamFlag->SetTexture(TeamPictures::Flag(false, index));
    return guiTextureTeamFlag;
}
