#pragma once
// How the loader turns a level template into a live level: copies the template's whole object to the
// root of the active scene and returns the copy, whose creation callbacks have run by then. Returns
// none (having reported why) when no copy could be made.
#include <functional>

#include "Frameworks/Leveling/ALevel.h"
#include "engine/core/SceneObject.h"

namespace Quarnel::Leveling {

using LevelInstancer = std::function<engine::SceneObject*(const ALevel& levelTemplate)>;

}  // namespace Quarnel::Leveling
