#pragma once
// How the level loader makes a room: a copy of the level's whole template at the root of the active
// scene (its creation callbacks have run when it returns); none, with the error logged, when there
// is no active scene.
//
//   LevelLoader<Room> loader{*catalogue, progress, RoomsCore::CopyLevelIntoActiveScene};
#include "Frameworks/Leveling/ALevel.h"
#include "engine/core/SceneObject.h"

namespace RoomsCore {

engine::SceneObject* CopyLevelIntoActiveScene(const Quarnel::Leveling::ALevel& levelTemplate);

}  // namespace RoomsCore
