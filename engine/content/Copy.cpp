/*
 * Duplicates object hierarchies through the registered types, then gives the copy its pose and its
 * place under a parent or in a scene. The public functions all lead to CopyWithScratch, which runs
 * a HierarchyCopier: CopyObject recurses over the source, recording source and copy pairs and the
 * field work still to do, then the context is sealed and the field values go through it. Copies
 * stay detached until CreateCopy has set their pose and hands them over. Successive copies on a
 * thread share one copier's buffers, so each run begins by emptying them.
 */
#include "engine/content/Copy.h"

#include "engine/content/Content.h"
#include "engine/content/FieldContext.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Copies in two passes: the whole hierarchy first (so every copy exists), then the field values.
// Its buffers are kept between copies, since a room copies the same shapes again and again.
class HierarchyCopier {
public:
    std::vector<std::unique_ptr<SceneObject>> Copy(const TypeRegistry& registry,
                                                   const std::vector<const SceneObject*>& roots) {
        types = &registry;
        context.Clear();
        pending.clear();
        typeCache.clear();  // registries come and go (tests); only the buffers are kept
        std::vector<std::unique_ptr<SceneObject>> copies;
        copies.reserve(roots.size());
        for (const SceneObject* root : roots) copies.push_back(CopyObject(*root));
        context.Seal();
        // Fields wait until here because a reference may point to something built later, and Remap
        // finds pairs only once Seal has sorted them. If a field of A names its later sibling B,
        // copying it inside CopyObject would leave A's copy pointing at the source B.
        for (const Pending& p : pending)
            p.type->ForEachFieldPair(p.type->CastKnown(*p.copy),
                                     p.type->CastKnown(const_cast<Component&>(*p.source)),
                                     [&](const Field& f, void* t, const void* s) { f.Copy(t, s, context); });
        return copies;
    }

private:
    struct Pending {
        const TypeInfo* type;
        const Component* source;
        Component* copy;
    };

    std::unique_ptr<SceneObject> CopyObject(const SceneObject& source) {
        auto copy = SceneObject::CreateDetached(source.Name());
        if (source.Tag() != copy->Tag()) copy->SetTag(source.Tag());
        if (source.HideFlags() != 0) copy->SetHideFlags(source.HideFlags());
        if (!source.IsActivated()) copy->Activate(false);
        const Transform& from = source.GetTransform();
        Transform& to = copy->GetTransform();
        // Pose parts are written only when they differ from zero position, identity rotation or
        // unit scale, so this relies on a detached object starting with those values.
        if (from.LocalPosition() != glm::vec3(0.0f)) to.SetLocalPosition(from.LocalPosition());
        if (from.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            to.SetLocalRotation(from.LocalRotation());
        if (from.LocalScale() != glm::vec3(1.0f)) to.SetLocalScale(from.LocalScale());
        context.Add(&source, copy.get());

        for (const auto& component : source.Components()) {
            const TypeInfo* type = TypeOf(*component);
            if (!type || type->Kind() != TypeKind::Component || type->IsAbstract()) {
                Log::Error("Cannot copy a component of '" + source.Name() + "': its type (" +
                           typeid(*component).name() + ") is not registered");
                continue;
            }
            std::unique_ptr<Component> made = type->CreateComponent();
            if (!component->Enabled()) made->SetEnabled(false);
            Component& added = copy->Add(std::move(made), type->ExecutionOrder());
            context.Add(component.get(), &added);
            pending.push_back({type, component.get(), &added});
        }
        for (int i = 0; i < from.ChildCount(); ++i) to.AdoptChild(CopyObject(from.ChildAt(i)->Object()));
        return copy;
    }

    // Hierarchies repeat a few types many times: look each up in the registry once.
    const TypeInfo* TypeOf(const Component& component) {
        const std::type_info& id = typeid(component);
        // Comparing pointers is the quick test; comparing values follows because one type can have
        // several type_info objects, for example across shared libraries. A null result is cached
        // too, so an unregistered type is also looked up once per copy.
        for (const auto& [known, info] : typeCache)
            if (known == &id || *known == id) return info;
        const TypeInfo* info = types->TypeOf(component);
        typeCache.emplace_back(&id, info);
        return info;
    }

    const TypeRegistry* types = nullptr;
    CopyContext context;
    std::vector<Pending> pending;
    std::vector<std::pair<const std::type_info*, const TypeInfo*>> typeCache;
};

// One copier per thread, reused; a copy started while another runs (from a field's copy, say) gets
// its own.
std::vector<std::unique_ptr<SceneObject>> CopyWithScratch(const TypeRegistry& types,
                                                          const std::vector<const SceneObject*>& roots) {
    thread_local HierarchyCopier scratch;
    thread_local bool busy = false;
    // Reusing scratch here would clear pending and the context while the outer copy is still
    // iterating over them. The guard below resets busy on every exit, exceptions included.
    if (busy) return HierarchyCopier().Copy(types, roots);
    struct Busy {
        Busy() { busy = true; }
        ~Busy() { busy = false; }
    } guard;
    return scratch.Copy(types, roots);
}

}  // namespace

std::vector<std::unique_ptr<SceneObject>> CopyHierarchies(const TypeRegistry& types,
                                                          const std::vector<const SceneObject*>& roots) {
    return CopyWithScratch(types, roots);
}

std::unique_ptr<SceneObject> CopyHierarchy(const TypeRegistry& types, const SceneObject& root) {
    return std::move(CopyWithScratch(types, {&root}).front());
}

SceneObject* CreateCopy(const TypeRegistry& types, const SceneObject& source, const Placement& placement) {
    Transform* parent = placement.parent;
    Scene* scene = parent ? parent->Object().GetScene() : nullptr;
    if (!parent) {
        Engine* engine = Engine::Current();
        scene = engine ? engine->scenes.ActiveScene() : nullptr;
        if (!scene) {
            Log::Error("Cannot copy '" + source.Name() + "': there is no active scene");
            return nullptr;
        }
    }
    std::unique_ptr<SceneObject> copy = CopyHierarchy(types, source);
    Transform& t = copy->GetTransform();
    // A copy of an object from inside a hierarchy that becomes a root stays where the object is.
    std::optional<glm::vec3> position = placement.position;
    std::optional<glm::quat> rotation = placement.rotation;
    // Under a parent, the source's local pose is kept unless a pose is given. Here a child at
    // local (1, 0, 0) below an unrotated, unscaled parent at (5, 0, 0) becomes a root at (6, 0,
    // 0). Scale is not converted: the root keeps the source's local scale.
    if (!parent && source.GetTransform().Parent()) {
        if (!position) position = source.GetTransform().Position();
        if (!rotation) rotation = source.GetTransform().Rotation();
    }
    // World pose asked for: turned into the local pose under the parent before anything runs.
    if (position) t.SetLocalPosition(parent ? parent->ToLocal(*position) : *position);
    // The parent's rotation is divided out: with the parent turned 90 degrees about Y and 120
    // about Y asked for, the local rotation is 30. Normalizing keeps rounding in the product from
    // leaving a non-unit quaternion.
    if (rotation)
        t.SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * *rotation) : *rotation);
    // The parent or scene takes ownership, so the returned pointer is a borrowed one.
    if (parent) return &parent->AdoptChild(std::move(copy));
    return &scene->Adopt(std::move(copy));
}

SceneObject* CreateCopy(const SceneObject& source, const Placement& placement) {
    return CreateCopy(Content::Get().types, source, placement);
}

SceneObject* CreateCopy(const Template& source, const Placement& placement) {
    return CreateCopy(Content::Get().types, source.Root(), placement);
}

}  // namespace engine
