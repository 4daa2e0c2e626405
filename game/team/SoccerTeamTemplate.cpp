/*
 * Registers a builder that adds a SoccerTeam to the object created for its template path.
 */
#include "game/team/SoccerTeamTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "game/team/SoccerTeam.h"

void SoccerTeamTemplate::Register() {
    engine::Templates::Register(SoccerTeam::TemplatePath, [](engine::Object& root) { root.Add<SoccerTeam>(); });
}
