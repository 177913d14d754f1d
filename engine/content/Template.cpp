/*
 * Fills a scene asset's list of read-only pointers to the roots it owns.
 */
#include "engine/content/Template.h"

namespace engine {

SceneAsset::SceneAsset(std::string name, int buildIndex, std::vector<std::unique_ptr<SceneObject>> roots)
    : name(std::move(name)), buildIndex(buildIndex), roots(std::move(roots)) {
    // The parameter of the same name has been moved from, so the member must be named explicitly.
    for (const auto& r : this->roots) rootList.push_back(r.get());
}

}  // namespace engine
