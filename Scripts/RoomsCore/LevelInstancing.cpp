#include "Scripts/RoomsCore/LevelInstancing.h"

#include "engine/content/Copy.h"

namespace RoomsCore {

engine::SceneObject* CopyLevelIntoActiveScene(const Quarnel::Leveling::ALevel& levelTemplate) {
    // The level sits on its template's root, so its object is the whole template.
    return engine::CreateCopy(levelTemplate.Object());
}

}  // namespace RoomsCore
