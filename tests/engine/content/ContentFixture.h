#pragma once
// A content with the test types registered over in-memory files; tests add the files they read.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/content/TestTypes.h"
#include "engine/content/Content.h"

namespace contenttest {

// The object at a path below the root; throws (failing the test) when there is none.
inline SceneObject& At(const SceneObject& root, const std::string& path) {
    Transform* t = root.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no object at " + path);
    return t->Object();
}

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() {
        RegisterTestTypes(content.types);
        content.assets.SetLogErrors(false);  // tests read the errors from the results
        Journal().clear();
    }

    void Add(const std::string& path, const std::string& text) { files->Add(path, text); }

    // The template's root; fails the test if the file does not load.
    const SceneObject& Root(const std::string& path) {
        AssetStore::Result result = content.assets.LoadAny(path);
        for (const ContentError& e : *result.errors) ADD_FAILURE() << e.ToString();
        auto* templ = dynamic_cast<Template*>(result.asset.get());
        if (!templ) {
            ADD_FAILURE() << path << " is not a template";
            static const auto empty = SceneObject::CreateDetached("none");
            return *empty;
        }
        return templ->Root();
    }

    const std::vector<ContentError>& Errors(const std::string& path) {
        return *content.assets.LoadAny(path).errors;
    }

    std::shared_ptr<MemoryFiles> files = std::make_shared<MemoryFiles>();
    Content content{files};
};

}  // namespace contenttest
