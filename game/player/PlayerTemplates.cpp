/*
 * Registers one builder for each kind of body under its template path. Both go through the same
 * assembly and differ in the figure they build and in the referees' additional clip set.
 */
#include "game/player/PlayerTemplates.h"

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/player/AnimationController.h"
#include "game/player/Player.h"
#include "game/player/PlayerModel.h"

namespace {

using engine::animation::AnimationComponent;

using BuildModel = void (*)(engine::Object&, Player&);

// The order matters: the Player must exist before the model builder can point its part fields at
// the figure, and the animation component before the controller that is given its address.
void BuildBody(engine::Object& root, BuildModel buildModel, bool referee) {
    Player& body = *root.Add<Player>();
    AnimationComponent& character = *root.Add<AnimationComponent>();
    // The nodes are measured only through Player::NodePosition; a run that nobody looks at leaves
    // them until then.
    character.PlaceNodesForDrawingOnly(true);
    character.AddClipSet(PlayerTemplates::PlayerClips);
    if (referee) character.AddClipSet(PlayerTemplates::RefereeClips);
    buildModel(root, body);
    root.Add<AnimationController>(&character);
}

}  // namespace

// The lambdas capture nothing, so the registered builders depend on no object's lifetime.
void PlayerTemplates::Register() {
    engine::Templates::Register(PlayerPath,
                                [](engine::Object& root) { BuildBody(root, &PlayerModel::BuildFootballer, false); });
    engine::Templates::Register(RefereePath,
                                [](engine::Object& root) { BuildBody(root, &PlayerModel::BuildReferee, true); });
}
