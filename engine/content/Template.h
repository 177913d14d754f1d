#pragma once
// Loaded hierarchies: a template (one root) and a scene file (several roots, a name and a build
// index). Both live outside every scene, so their components never run a callback; copies of them
// are what enter scenes (see Copy.h and SceneLoader.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Template final : public Asset {
public:
    explicit Template(std::unique_ptr<SceneObject> root, std::vector<std::string> openFields = {})
        : root(std::move(root)), openFields(std::move(openFields)) {}

    // Read it, never change it: every copy starts from these values.
    const SceneObject& Root() const { return *root; }

    // Required fields the template leaves unset ("Ring: Saw.CircleMultiSaw.bodies"), for the file
    // that instances it to set. A template that code copies as it stands must have none.
    const std::vector<std::string>& OpenFields() const { return openFields; }

private:
    std::unique_ptr<SceneObject> root;
    std::vector<std::string> openFields;
};

class SceneAsset final : public Asset {
public:
    SceneAsset(std::string name, int buildIndex, std::vector<std::unique_ptr<SceneObject>> roots);

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    const std::vector<const SceneObject*>& Roots() const { return rootList; }

private:
    std::string name;
    int buildIndex;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<const SceneObject*> rootList;
};

}  // namespace engine
