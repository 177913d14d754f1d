/*
 * Turns a parsed JSON document into a template, a scene or a data asset, chosen by its top-level
 * keys. Templates and scenes share HierarchyReader, which works in two passes: Build makes the
 * objects and components and reads the object properties, then Fill reads component fields and
 * instance overrides. Between the two, SetHierarchy gives the finished roots to the LoadContext,
 * so the objects exist before a field is read. Problems are collected in the context and reading
 * goes on where it can; a reader returns null when the error count has grown since it began.
 */
#include "engine/content/ContentReader.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Codecs.h"
#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

namespace {

using Names = std::vector<std::string>;
// CheckKeys reports a key missing from the list for its kind of node, so a new key has to be added
// here as well as to the code that reads it.
const Names kObjectKeys = {"name",     "tag",   "active",     "position",
                           "rotation", "scale", "components", "children"};
const Names kInstanceKeys = {"instance", "name",  "tag",        "active",   "position",
                             "rotation", "scale", "components", "children", "overrides"};
// Used both for the properties Build reads from a node and for the names an override may set. Each
// needs a branch in ReadProperty, which does nothing for a key it does not know.
const Names kOverrideProperties = {"tag", "active", "position", "rotation", "scale"};
const Names kComponentKeys = {"type", "enabled", "fields"};
const Names kSceneKeys = {"scene", "buildIndex", "roots"};
const Names kDataAssetKeys = {"asset", "fields"};

bool Contains(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reports the keys of an object that are not among the allowed ones.
void CheckKeys(const Json& object, const Names& allowed, const char* what, LoadContext& context) {
    for (const auto& [key, value] : object.items())
        if (!Contains(allowed, key))
            context.Error("unknown key '" + key + "' in " + what + DidYouMean(key, allowed));
}

// The folder is cut off first, so a dot in a folder name does no harm, and just the last extension
// goes: "rooms/saw.big.json" gives "saw.big".
std::string Stem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// One object property (tag, active, position, rotation, scale).
void ReadProperty(const std::string& key, const Json& value, SceneObject& object, LoadContext& context) {
    LoadContext::FieldScope scope(context, key);
    Transform& t = object.GetTransform();
    if (key == "tag") {
        std::string tag;
        if (codecs::ReadString(value, context, tag)) object.SetTag(std::move(tag));
    } else if (key == "active") {
        // Left unset on purpose: it is used only if the read succeeds. After a bad value the
        // object keeps the state it had, which for an instance is the one copied from the
        // template.
        bool active;
        if (codecs::ReadBool(value, context, active)) object.Activate(active);
    } else if (key == "position") {
        glm::vec3 v;
        if (codecs::ReadFloats(value, context, &v[0], 3)) t.SetLocalPosition(v);
    } else if (key == "scale") {
        // A flat (0) or astronomic scale breaks collision shapes and the view: refused, not clamped.
        constexpr float smallest = 1e-3f, largest = 1e3f;
        glm::vec3 v;
        if (!codecs::ReadFloats(value, context, &v[0], 3)) return;
        // Written as "not within range" so that NaN, which fails every comparison, is refused too.
        // fabs lets mirrored scales such as -2 through. One bad axis refuses the whole vector, and
        // the old scale stays.
        for (int i = 0; i < 3; ++i)
            if (!(std::fabs(v[i]) >= smallest && std::fabs(v[i]) <= largest)) {
                context.Error("expected each scale from 0.001 to 1000 (or -1000 to -0.001), got " + DescribeJson(value));
                return;
            }
        t.SetLocalScale(v);
    } else if (key == "rotation") {
        glm::quat q;
        if (codecs::ReadEuler(value, context, q)) t.SetLocalRotation(q);
    }
}

// Builds the hierarchy of a template or scene file first, then reads every value into it.
class HierarchyReader {
public:
    explicit HierarchyReader(LoadContext& context) : context(context), types(context.Types()) {}

    // Calls itself through ReadChildren and returns an object its caller must own or adopt.
    // parentPath is empty for a root. Null means the node was not a JSON object; other mistakes
    // are reported and an object is still returned.
    std::unique_ptr<SceneObject> Build(const Json& node, const std::string& parentPath,
                                       const std::string& defaultName) {
        if (!node.is_object()) {
            // The node has no name to report, so the error goes to its parent.
            context.SetObject(parentPath);
            context.Error("expected an object, got " + DescribeJson(node));
            return nullptr;
        }
        const bool isInstance = node.contains("instance");
        bool instanceLoaded = false;
        std::unique_ptr<SceneObject> object = MakeObject(node, parentPath, defaultName, instanceLoaded);
        // Uses the name the object really got, as it can differ from defaultName: an unnamed
        // instance of "props/saw.json" that fails to load is called "saw", not "Object".
        const std::string path = Join(parentPath, object->Name());
        context.SetObject(path);
        CheckKeys(node, isInstance ? kInstanceKeys : kObjectKeys, isInstance ? "an instance" : "an object",
                  context);
        for (const std::string& key : kOverrideProperties)
            if (node.contains(key)) ReadProperty(key, node[key], *object, context);

        // The node is recorded before its children are built, so in nodes a parent comes before
        // its descendants; Fill's reverse walk depends on this. An index is passed on because it
        // stays valid when the vector grows, as a reference would not.
        const std::size_t index = nodes.size();
        nodes.push_back({&node, object.get(), path, instanceLoaded, {}});
        // On an instance these components are added to the ones copied from the template; the
        // copied ones are changed through "overrides".
        if (node.contains("components")) ReadComponents(node["components"], index);
        if (node.contains("children")) ReadChildren(node["children"], *object, path);
        return object;
    }

    // Reads component fields everywhere, then overrides from the innermost instance outwards.
    void Fill() {
        // Fields written at the components come first, so that an override of the same field is
        // applied later and wins.
        for (const Node& node : nodes) {
            context.SetObject(node.path);
            for (const ComponentEntry& c : node.components)
                if (c.fields) ReadFields(*c.type, *c.component, *c.fields);
        }
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if (it->instance && it->json->contains("overrides")) ApplyOverrides(*it);
    }

    // Every required field left unset anywhere in the built hierarchy (instanced parts included),
    // once the overrides are in.
    struct OpenField {
        std::string object;
        std::string field;
    };
    std::vector<OpenField> OpenFields(const std::vector<SceneObject*>& roots) const {
        std::vector<OpenField> open;
        for (SceneObject* root : roots) CollectOpen(*root, root->Name(), open);
        return open;
    }

    // Walks the built objects and not nodes, because parts copied from a template have no entry
    // there. Components whose type is not registered are passed over.
    void CollectOpen(const SceneObject& object, const std::string& path, std::vector<OpenField>& open) const {
        for (const auto& c : object.Components()) {
            const TypeInfo* type = types.TypeOf(*c);
            if (!type) continue;
            type->ForEachField(type->CastKnown(*c), [&](const Field& f, const void* o) {
                if (f.IsRequired() && !f.IsSet(o)) open.push_back({path, type->FullName() + "." + f.Name()});
            });
        }
        const Transform& t = object.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            const SceneObject& child = t.ChildAt(i)->Object();
            CollectOpen(child, path + "/" + child.Name(), open);
        }
    }

private:
    // Component and JSON are both borrowed: the object owns the component, and the parsed document
    // must outlive Fill. fields is null when the entry has no "fields".
    struct ComponentEntry {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
    };
    struct Node {
        const Json* json;
        // Stays valid when the object is adopted by its parent, since moving the unique_ptr does
        // not move the object.
        SceneObject* object;
        std::string path;
        bool instance;  // an instance whose template loaded
        std::vector<ComponentEntry> components;
    };

    static std::string Join(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
    }

    // A new object, or the copy of the instanced template; a failed instance gets a stand-in, so
    // the rest of the node is still checked (unnamed, it is called after the file it stands for).
    std::unique_ptr<SceneObject> MakeObject(const Json& node, const std::string& parentPath,
                                            const std::string& defaultName, bool& instanceLoaded) {
        std::string name = defaultName;
        const bool named = node.contains("name") && node["name"].is_string();
        if (named) name = node["name"].get<std::string>();
        // A provisional path for the errors reported in this method; Build sets the final one once
        // the object has its name.
        context.SetObject(Join(parentPath, name));
        if (node.contains("name") && !named) {
            LoadContext::FieldScope scope(context, "name");
            context.Error("expected a string, got " + DescribeJson(node["name"]));
        }
        if (node.contains("instance")) {
            const Json& instance = node["instance"];
            LoadContext::FieldScope scope(context, "instance");
            // The static cast relies on LoadAsset returning either null or an asset of the type
            // asked for.
            if (auto templ =
                    std::static_pointer_cast<Template>(context.LoadAsset(instance, typeid(Template)))) {
                instanceLoaded = true;
                std::unique_ptr<SceneObject> copy = CopyHierarchy(types, templ->Root());
                // Without a "name" of its own, the instance keeps the name its copy came with.
                if (named) copy->SetName(name);
                return copy;
            }
            if (!named && instance.is_string()) name = Stem(instance.get<std::string>());
        }
        return SceneObject::CreateDetached(name);
    }

    void ReadChildren(const Json& children, SceneObject& parent, const std::string& path) {
        if (!children.is_array()) {
            LoadContext::FieldScope scope(context, "children");
            context.Error("expected a list of objects, got " + DescribeJson(children));
            return;
        }
        // A child that could not be built is left out, and its siblings are still read.
        for (const Json& child : children)
            if (auto built = Build(child, path, "Object")) parent.GetTransform().AdoptChild(std::move(built));
    }

    void ReadComponents(const Json& list, std::size_t nodeIndex) {
        LoadContext::FieldScope scope(context, "components");
        if (!list.is_array()) {
            context.Error("expected a list of components, got " + DescribeJson(list));
            return;
        }
        // A bad entry is reported and skipped, so one pass shows the mistakes of the whole list.
        for (std::size_t i = 0; i < list.size(); ++i) {
            LoadContext::FieldScope item(context, i);
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("type")) {
                context.Error("expected a component {\"type\": \"Type.Name\", \"fields\": {...}}, got " +
                              DescribeJson(entry));
                continue;
            }
            CheckKeys(entry, kComponentKeys, "a component", context);
            const TypeInfo* type = FindComponentType(entry["type"]);
            if (!type) continue;
            std::unique_ptr<Component> component = type->CreateComponent();
            if (entry.contains("enabled")) {
                LoadContext::FieldScope enabled(context, "enabled");
                bool value;
                if (codecs::ReadBool(entry["enabled"], context, value)) component->SetEnabled(value);
            }
            Node& node = nodes[nodeIndex];
            Component& added = node.object->Add(std::move(component), type->ExecutionOrder());
            // The fields are just remembered here; Fill reads them once the whole hierarchy
            // stands.
            node.components.push_back({&added, type, entry.contains("fields") ? &entry["fields"] : nullptr});
        }
    }

    // A concrete component type by name, or none with an error.
    const TypeInfo* FindComponentType(const Json& name) {
        if (!name.is_string()) {
            context.Error("expected a component type name, got " + DescribeJson(name));
            return nullptr;
        }
        const std::string& text = name.get_ref<const std::string&>();
        const TypeInfo* type = types.Find(text);
        // A registered name of another kind, such as a data asset, is refused like an unknown one,
        // and the hint offers component types only.
        if (!type || type->Kind() != TypeKind::Component) {
            context.Error("unknown component type '" + text + "'" +
                          DidYouMean(text, types.NamesOf(TypeKind::Component)));
            return nullptr;
        }
        if (type->IsAbstract()) {
            context.Error("component type '" + text + "' is abstract; name one of its concrete types");
            return nullptr;
        }
        return type;
    }

    // type can be a base of the component's own type when an override names the base. Cast then
    // gives the pointer that matches type, which ReadRecord needs.
    void ReadFields(const TypeInfo& type, Component& component, const Json& fields) {
        LoadContext::FieldScope scope(context, type.FullName());
        codecs::ReadRecord(type, type.Cast(component), fields, context);
    }

    void ApplyOverrides(const Node& node) {
        const Json& overrides = (*node.json)["overrides"];
        context.SetObject(node.path);
        if (!overrides.is_object()) {
            LoadContext::FieldScope scope(context, "overrides");
            context.Error("expected {\"path\": {...}} overrides, got " + DescribeJson(overrides));
            return;
        }
        for (const auto& [key, entry] : overrides.items()) {
            // Set again for each key, because the previous round left the context at its target.
            context.SetObject(node.path);
            SceneObject* target = nullptr;
            {
                LoadContext::FieldScope scope(context, "overrides");
                target = context.FindObject(Json(key), node.object);
            }
            if (!target) continue;
            // Keys are paths below the instance: in "Room/Saw3", the key "Blade" means
            // "Room/Saw3/Blade" and "." means the instance itself.
            context.SetObject(key == "." ? node.path : node.path + "/" + key);
            if (!entry.is_object()) {
                context.Error("expected an override {\"Type.Name\": {fields}, \"active\": ...}, got " +
                              DescribeJson(entry));
                continue;
            }
            for (const auto& [name, value] : entry.items()) {
                if (Contains(kOverrideProperties, name)) {
                    ReadProperty(name, value, *target, context);
                    continue;
                }
                const TypeInfo* type = types.Find(name);
                if (!type || type->Kind() != TypeKind::Component) {
                    // The hint is drawn from what this target can take: the properties and the
                    // types of its own components, not the whole registry.
                    Names known = kOverrideProperties;
                    for (const auto& c : target->Components())
                        if (const TypeInfo* t = types.TypeOf(*c)) known.push_back(t->FullName());
                    context.Error("unknown override '" + name + "': not a property (" +
                                  "tag, active, position, rotation, scale) or a component type" +
                                  DidYouMean(name, known));
                    continue;
                }
                Component* component = FindComponent(*target, *type);
                if (!component) {
                    context.Error("'" + context.Object() + "' has no " + name + " component to override");
                    continue;
                }
                ReadFields(*type, *component, value);
            }
        }
    }

    // The object's first component of exactly the type, else the first of a derived type.
    static Component* FindComponent(const SceneObject& object, const TypeInfo& type) {
        // With components [B, A], where B derives from A, asking for A gives A although B comes
        // first; with [B] alone it gives B. Of two components of the same type, the second cannot
        // be reached by an override.
        Component* derived = nullptr;
        for (const auto& c : object.Components()) {
            if (typeid(*c) == type.Type()) return c.get();
            if (!derived && type.IsInstance(*c)) derived = c.get();
        }
        return derived;
    }

    LoadContext& context;
    const TypeRegistry& types;
    std::vector<Node> nodes;
};

std::shared_ptr<Asset> ReadTemplate(const Json& document, const std::string& path, LoadContext& context) {
    // The context may already hold errors, so success is judged by the growth of the count and not
    // by zero.
    const std::size_t errorsBefore = context.ErrorCount();
    HierarchyReader reader(context);
    std::unique_ptr<SceneObject> root = reader.Build(document, "", Stem(path));
    if (!root) return nullptr;
    // Must stand between Build and Fill: the roots exist only after the first, and the second
    // looks objects up through the context.
    context.SetHierarchy({root.get()}, false);
    reader.Fill();
    if (context.ErrorCount() != errorsBefore) return nullptr;
    // Unset required fields do not fail a template, as whoever instances it may still set them.
    // They are kept as text such as "Saw/Blade: Saw.Rotor.speed".
    std::vector<std::string> open;
    for (const auto& f : reader.OpenFields({root.get()})) open.push_back(f.object + ": " + f.field);
    return std::make_shared<Template>(std::move(root), std::move(open));
}

std::shared_ptr<Asset> ReadScene(const Json& document, LoadContext& context) {
    const std::size_t errorsBefore = context.ErrorCount();
    CheckKeys(document, kSceneKeys, "a scene", context);
    std::string name;
    long long buildIndex = -1;
    {
        LoadContext::FieldScope scope(context, "scene");
        // The key must be present; ReadJsonAsset comes here only after finding it.
        codecs::ReadString(document["scene"], context, name);
    }
    if (!document.contains("buildIndex")) {
        context.Error("a scene needs its \"buildIndex\"");
    } else {
        LoadContext::FieldScope scope(context, "buildIndex");
        // The limits, 0 and 1 << 20 (1,048,576), fit an int, which the cast at the end of the
        // function counts on.
        codecs::ReadInteger(document["buildIndex"], context, 0, 1 << 20, buildIndex);
    }
    std::vector<std::unique_ptr<SceneObject>> roots;
    HierarchyReader reader(context);
    // "roots" may be left out, which gives a scene without objects.
    if (document.contains("roots")) {
        const Json& list = document["roots"];
        if (!list.is_array()) {
            LoadContext::FieldScope scope(context, "roots");
            context.Error("expected a list of objects, got " + DescribeJson(list));
        } else {
            for (const Json& node : list)
                if (auto root = reader.Build(node, "", "Object")) roots.push_back(std::move(root));
        }
    }
    // Plain pointers for the calls below; roots keeps ownership until the SceneAsset takes it.
    std::vector<SceneObject*> rootList;
    for (const auto& r : roots) rootList.push_back(r.get());
    context.SetHierarchy(rootList, true);
    reader.Fill();
    // A scene is what runs: nothing may be left for someone else to set.
    for (const auto& open : reader.OpenFields(rootList)) {
        context.SetObject(open.object);
        LoadContext::FieldScope scope(context, open.field);
        context.Error("required, but not set");
    }
    if (context.ErrorCount() != errorsBefore) return nullptr;
    return std::make_shared<SceneAsset>(std::move(name), static_cast<int>(buildIndex), std::move(roots));
}

std::shared_ptr<Asset> ReadDataAsset(const Json& document, LoadContext& context) {
    const std::size_t errorsBefore = context.ErrorCount();
    CheckKeys(document, kDataAssetKeys, "a data asset", context);
    const TypeRegistry& types = context.Types();
    const Json& typeName = document["asset"];
    const TypeInfo* type = typeName.is_string() ? types.Find(typeName.get<std::string>()) : nullptr;
    if (!type || type->Kind() != TypeKind::DataAsset) {
        LoadContext::FieldScope scope(context, "asset");
        // A value that is not a string is shown as its JSON text, so the message still says what
        // was written.
        const std::string text = typeName.is_string() ? typeName.get<std::string>() : typeName.dump();
        context.Error("unknown data-asset type '" + text + "'" +
                      DidYouMean(text, types.NamesOf(TypeKind::DataAsset)));
        return nullptr;
    }
    if (type->IsAbstract()) {
        LoadContext::FieldScope scope(context, "asset");
        context.Error("data-asset type '" + type->FullName() +
                      "' is abstract; name one of its concrete types");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = type->CreateAsset();
    // A data asset has no objects, so the context gets an empty hierarchy before the fields are
    // read.
    context.SetHierarchy({}, false);
    if (document.contains("fields"))
        codecs::ReadRecord(*type, type->Cast(*asset), document["fields"], context);
    // Runs even without "fields", so that leaving them out does not hide a required one. Unlike a
    // template, a data asset with an unset required field is refused.
    codecs::CheckRequired(*type, type->Cast(*asset), context);
    if (context.ErrorCount() != errorsBefore) return nullptr;
    return asset;
}

}  // namespace

std::shared_ptr<Asset> ReadJsonAsset(const Json& document, const std::string& path, LoadContext& context) {
    if (!document.is_object()) {
        context.Error("expected a template object, {\"scene\": ...} or {\"asset\": ...}, got " +
                      DescribeJson(document));
        return nullptr;
    }
    // "scene" is tested before "asset", and a document with neither is read as a template. A
    // misspelt "scnee" therefore shows up as an unknown key in an object.
    if (document.contains("scene")) return ReadScene(document, context);
    if (document.contains("asset")) return ReadDataAsset(document, context);
    return ReadTemplate(document, path, context);
}

}  // namespace engine
