#pragma once
// The base of every setup: a scene component that binds objects into the injector's map.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace njector {

class BaseInjectorSetup : public engine::Component {
public:
    bool allowMultiInjection = false;  // run again at every injection pass that reaches it

    // Runs BuildSetup once (or every time, with allowMultiInjection).
    void Setup();
    bool Injected() const { return injected; }

protected:
    virtual void BuildSetup() = 0;

    // Components of type T that live in a loaded scene (inactive ones included), in the order found.
    template <class T>
    static std::vector<T*> GetInstancedComponents() {
        return Collect<T>([](const T&) { return true; });
    }
    template <class T>
    static std::vector<T*> GetInstancedComponentsWithName(const std::string& name) {
        return Collect<T>([&](const T& c) { return c.Object().Name() == name; });
    }
    template <class T>
    static std::vector<T*> GetInstancedComponentsWithTag(const std::string& tag) {
        return Collect<T>([&](const T& c) { return c.Object().HasTag(tag); });
    }

private:
    // Hide-flag values whose objects are editor-only and never handed out.
    static constexpr int EditorOnlyFlags = 8;
    static constexpr int AllHiddenFlags = 61;

    template <class T, class Keep>
    static std::vector<T*> Collect(Keep&& keep) {
        std::vector<T*> found;
        const engine::SceneManager& scenes = engine::Engine::Get().scenes;
        for (int s = 0; s < scenes.SceneCount(); ++s)
            for (engine::SceneObject* root : scenes.GetScene(s).RootObjects())
                for (T* c : root->FindAllBelow<T>(true)) {
                    const int flags = c->Object().HideFlags();
                    if (flags != EditorOnlyFlags && flags != AllHiddenFlags && keep(*c)) found.push_back(c);
                }
        return found;
    }

    bool injected = false;
};

}  // namespace njector
