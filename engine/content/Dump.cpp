/*
 * Turns live objects and assets into JSON by looking up each one's registered type and letting the
 * codecs write its fields. DumpNode recurses through the children with a single DumpContext, so
 * references at every depth are written relative to the same dumped root. Types the registry does
 * not know still get an entry, which keeps them visible in the output.
 */
#include "engine/content/Dump.h"

#include "engine/content/Codecs.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

namespace {
Json DumpNode(const TypeRegistry& types, const SceneObject& object, DumpContext& context) {
    const Transform& t = object.GetTransform();
    Json node = Json::object();
    node["name"] = object.Name();
    node["tag"] = object.Tag();
    node["active"] = object.IsActivated();
    node["position"] = codecs::DumpFloats(&t.LocalPosition()[0], 3);
    node["rotation"] = codecs::DumpEuler(t.LocalRotation());
    node["scale"] = codecs::DumpFloats(&t.LocalScale()[0], 3);
    Json components = Json::array();
    for (const auto& c : object.Components()) {
        const TypeInfo* type = types.TypeOf(*c);
        // The entry carries only the C++ type name, without enabled or fields, since there is no
        // field list to read them through.
        if (!type) {
            components.push_back(Json{{"type", std::string("(unregistered) ") + typeid(*c).name()}});
            continue;
        }
        components.push_back(Json{{"type", type->FullName()},
                                  {"enabled", c->Enabled()},
                                  {"fields", codecs::DumpRecord(*type, type->Cast(*c), context)}});
    }
    node["components"] = std::move(components);
    Json children = Json::array();
    for (int i = 0; i < t.ChildCount(); ++i)
        children.push_back(DumpNode(types, t.ChildAt(i)->Object(), context));
    node["children"] = std::move(children);
    return node;
}
}  // namespace

Json DumpObject(const TypeRegistry& types, const SceneObject& root) {
    DumpContext context({&root}, false);
    return DumpNode(types, root, context);
}

Json DumpAsset(const TypeRegistry& types, const Asset& asset) {
    const TypeInfo* type = types.Find(typeid(asset));
    if (!type)
        return Json{{"asset", std::string("(unregistered) ") + typeid(asset).name()}, {"path", asset.Path()}};
    if (type->Kind() != TypeKind::DataAsset) return Json{{"asset", type->FullName()}, {"path", asset.Path()}};
    // With no roots, a reference to a scene object cannot become a relative path; PathOf writes it
    // as an "outside" entry instead.
    DumpContext context({}, false);
    return Json{{"asset", type->FullName()},
                {"fields", codecs::DumpRecord(*type, type->Cast(const_cast<Asset&>(asset)), context)}};
}

}  // namespace engine
