// Scene-editor events in files: a list of listeners {"target": path, "action": "Type.Name"}, where
// the action is one the target's type lists ("Door.OpenDoor", "Door.SetOpen(true)"), or one of
// the scene object's own ("Activate(false)") when no type is written.
#include "engine/content/Codecs.h"
#include "engine/content/TypeRegistry.h"

namespace engine::codecs {

namespace {

std::string ArgumentName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::Int:
            return "an integer";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::String:
            return "a string";
        default:
            return "no argument";
    }
}

// An integer must be written as one, so 3 fits Int and 3.0 does not, while Float takes both.
// ReadListener settles whether an argument belongs at all before asking.
bool ArgumentFits(ArgumentKind kind, const Json& value) {
    switch (kind) {
        case ArgumentKind::Bool:
            return value.is_boolean();
        case ArgumentKind::Int:
            return value.is_number_integer();
        case ArgumentKind::Float:
            return value.is_number();
        case ArgumentKind::String:
            return value.is_string();
        default:
            return false;
    }
}

// One listener: {"target": path, "action": "Type.Name", "Type.Name(argument)", "Name(argument)"}.
bool ReadListener(const Json& value, LoadContext& context, SceneEventListener& out) {
    // With both keys present, the size check rejects any further key, so a misspelt extra is an
    // error and not silently ignored.
    if (!value.is_object() || !value.contains("target") || !value.contains("action") || value.size() != 2) {
        context.Error("expected a listener {\"target\": path, \"action\": \"Type.Action\"}, got " +
                      DescribeJson(value));
        return false;
    }
    SceneObject* object = nullptr;
    {
        LoadContext::FieldScope scope(context, "target");
        if (value["target"].is_null()) {
            context.Error("a listener needs a target");
            return false;
        }
        object = ReadObject(value["target"], context);
    }
    LoadContext::FieldScope scope(context, "action");
    const Json& actionJson = value["action"];
    if (!actionJson.is_string()) {
        context.Error("expected an action name, got " + DescribeJson(actionJson));
        return false;
    }
    // A target that gave no object ends the read only here, after the check on the action's JSON
    // type, so one pass can report trouble in both fields.
    if (!object) return false;
    const std::string& text = actionJson.get_ref<const std::string&>();

    // Split "Type.Name(argument)".
    std::string head = text;
    Json argument;
    bool hasArgument = false;
    // The first '(' and the final ')' bound the argument, so a string argument may hold
    // parentheses itself. In "Door.SetOpen(true)" the '(' is at index 12 of 18 characters, which
    // leaves 18 - 12 - 2 = 4 characters, "true".
    if (const std::size_t open = text.find('('); open != std::string::npos) {
        if (text.back() != ')') {
            context.Error("action '" + text + "' has an unclosed argument");
            return false;
        }
        head = text.substr(0, open);
        // With exceptions off, bad text gives a discarded value; so does the empty text in
        // "Activate()".
        argument = Json::parse(text.substr(open + 1, text.size() - open - 2), nullptr, false);
        if (argument.is_discarded()) {
            context.Error("action '" + text +
                          "' has an argument that is not a value (true, 3, 0.5, \"text\")");
            return false;
        }
        hasArgument = true;
    }
    // Type names can be dotted, so the last dot splits: "Saw.BaseSaw.Stop" gives "Saw.BaseSaw" and
    // "Stop". The argument is already cut off, so a dot in 0.5 does not count.
    const std::size_t dot = head.rfind('.');
    const TypeRegistry& types = context.Types();
    const TypeInfo* type = &types.ObjectType();
    EngineObject* target = object;
    if (dot != std::string::npos) {
        const std::string typeName = head.substr(0, dot);
        type = types.Find(typeName);
        if (!type || type->Kind() != TypeKind::Component) {
            context.Error("unknown component type '" + typeName + "' in action '" + text + "'" +
                          DidYouMean(typeName, types.NamesOf(TypeKind::Component)));
            return false;
        }
        // The first component of the type, or of one derived from it, takes the call. The
        // static_cast inside the bound call relies on this match.
        target = nullptr;
        for (const auto& c : object->Components())
            if (type->IsInstance(*c)) {
                target = c.get();
                break;
            }
        if (!target) {
            context.Error("'" + PathForMessage(*object) + "' has no " + typeName + " component for action '" +
                          text + "'");
            return false;
        }
    }
    const std::string name = dot == std::string::npos ? head : head.substr(dot + 1);
    const Action* action = type->FindAction(name);
    if (!action) {
        context.Error(type->FullName() + " has no action '" + name + "' (its actions: " +
                      JoinNames(type->ActionNames()) + ")" + DidYouMean(name, type->ActionNames()) +
                      (dot == std::string::npos ? "; a component's action is written \"Type.Action\"" : ""));
        return false;
    }
    // Both sides must agree on whether there is an argument before its kind is compared:
    // "Activate" fails for lacking one, "Activate(1)" because 1 is not a bool.
    if (hasArgument != (action->argument != ArgumentKind::None) ||
        (hasArgument && !ArgumentFits(action->argument, argument))) {
        context.Error("action '" + head + "' takes " + ArgumentName(action->argument) +
                      (action->argument == ArgumentKind::None ? "" : ", e.g. \"" + head + "(...)\"") +
                      ", got '" + text + "'");
        return false;
    }
    out.target = Handle<EngineObject>(target);
    // The text is rebuilt from the parsed value, which normalises spacing: "Activate( false )" is
    // kept as "Activate(false)".
    out.action = hasArgument ? head + "(" + argument.dump() + ")" : head;
    out.call = action->bind(argument);
    return true;
}
}  // namespace

// Builds a separate event and moves it into `out` only if every listener was read; otherwise `out`
// keeps its old listeners. An empty list is valid and leaves `out` with none.
void ReadEvent(const Json& value, LoadContext& context, SceneEvent& out) {
    if (!value.is_array()) {
        context.Error("expected a list of listeners, got " + DescribeJson(value));
        return;
    }
    SceneEvent read;
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        LoadContext::FieldScope scope(context, i);
        SceneEventListener listener;
        // A failed listener does not stop the loop, so errors in later ones are reported in the
        // same pass.
        if (ReadListener(value[i], context, listener))
            read.Listen(std::move(listener));
        else
            ok = false;
    }
    if (ok) out = std::move(read);
}

// Replaces the target's listeners with the source's, in order. The call is reused unchanged
// because it receives its target as a parameter; only the handle has to be remapped.
void CopyEvent(SceneEvent& target, const SceneEvent& source, CopyContext& context) {
    target.ClearListeners();
    for (const SceneEventListener& l : source.Listeners())
        target.Listen({Handle<EngineObject>(context.Remap(l.target.Get())), l.action, l.call});
}

Json DumpEvent(const SceneEvent& event, DumpContext& context) {
    Json list = Json::array();
    for (const SceneEventListener& l : event.Listeners()) {
        // Files name a scene object, so a component is written as the object it sits on; the
        // action text still carries its type. Stays null when the target is gone.
        const SceneObject* object = nullptr;
        if (EngineObject* target = l.target.Get()) {
            object = dynamic_cast<SceneObject*>(target);
            if (!object)
                if (auto* component = dynamic_cast<Component*>(target)) object = &component->Object();
        }
        list.push_back(Json{{"target", context.PathOf(object)}, {"action", l.action}});
    }
    return list;
}

}  // namespace engine::codecs
