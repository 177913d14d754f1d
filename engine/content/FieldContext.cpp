/*
 * Holds the working state behind reading, copying and dumping field values. While reading,
 * FieldScope objects grow and shrink one shared field path, Error stamps it on each problem, and
 * FindObject resolves written paths against the roots given to SetHierarchy, which must therefore
 * come first. While copying, pairs are added, sealed and then searched by Remap. While dumping,
 * PathOf does the reverse of FindObject and turns an object back into a path.
 */
#include "engine/content/FieldContext.h"

#include <algorithm>

#include "engine/content/AssetStore.h"
#include "engine/core/SceneObject.h"

namespace engine {

// ---- LoadContext ----

LoadContext::LoadContext(const TypeRegistry& types, AssetStore* assets, std::string file,
                         std::vector<ContentError>& errors)
    : types(types), assets(assets), file(std::move(file)), errors(errors) {}

// The old length is saved before anything is appended, and the destructor cuts back to it. With
// "item" open, "id" gives "item.id" and leaving restores the 4 characters of "item". Scopes must
// therefore end in the reverse order of their creation.
LoadContext::FieldScope::FieldScope(LoadContext& context, std::string_view name)
    : context(context), previousLength(context.fieldPath.size()) {
    if (!context.fieldPath.empty()) context.fieldPath += '.';
    context.fieldPath += name;
}

LoadContext::FieldScope::FieldScope(LoadContext& context, std::size_t index)
    : context(context), previousLength(context.fieldPath.size()) {
    context.fieldPath += '[' + std::to_string(index) + ']';
}

LoadContext::FieldScope::~FieldScope() {
    context.fieldPath.resize(previousLength);
}

void LoadContext::Error(std::string message) {
    errors.push_back({file, objectPath, fieldPath, std::move(message)});
}

void LoadContext::SetHierarchy(std::vector<SceneObject*> fileRoots, bool named) {
    roots = std::move(fileRoots);
    namedRoots = named;
}

namespace {
// The children of `parent` (or the roots) with the name: the first one and how many there are.
template <class Range>
std::pair<SceneObject*, int> FindNamed(const Range& candidates, std::string_view name) {
    // The loop does not stop at the first match: the full count lets FindObject refuse an
    // ambiguous name and say how many objects share it.
    SceneObject* first = nullptr;
    int count = 0;
    for (SceneObject* c : candidates)
        if (c->Name() == name) {
            if (!first) first = c;
            ++count;
        }
    return {first, count};
}

std::vector<SceneObject*> ChildrenOf(const SceneObject& object) {
    std::vector<SceneObject*> children;
    const Transform& t = object.GetTransform();
    children.reserve(static_cast<std::size_t>(t.ChildCount()));
    for (int i = 0; i < t.ChildCount(); ++i) children.push_back(&t.ChildAt(i)->Object());
    return children;
}
}  // namespace

SceneObject* LoadContext::FindObject(const Json& value, SceneObject* from) {
    if (!value.is_string()) {
        Error("expected an object path, got " + DescribeJson(value));
        return nullptr;
    }
    const std::string& path = value.get_ref<const std::string&>();
    if (!from && roots.empty()) {
        Error("path '" + path + "' leads nowhere: a data asset has no objects to refer to");
        return nullptr;
    }
    if (path.empty()) {
        Error("an empty path: write \".\" for the root, or null for none");
        return nullptr;
    }
    // A given `from` overrides named roots. A null node stands for the scene itself, so the first
    // step is then searched among the roots, and "." gets no special meaning there: it is looked
    // up as a root's name.
    const bool named = !from && namedRoots;
    SceneObject* node = from ? from : named ? nullptr : roots.front();
    if (!named && path == ".") return node;

    std::string walked;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: "Body/" leaves start at 5, equal to the
    // size, and yields an empty step. For "Body/Blade" the steps start at 0 and 5, then start
    // becomes 11, past the size of 10, and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view step(path.data() + start, slash - start);
        if (step.empty()) {
            Error("path '" + path + "' has an empty step");
            return nullptr;
        }
        const auto [found, count] = node ? FindNamed(ChildrenOf(*node), step) : FindNamed(roots, step);
        const std::string where = node ? "'" + (walked.empty() ? node->Name() : walked) + "'" : "the scene";
        if (count == 0) {
            Error("path '" + path + "' leads nowhere: " + where + " has no " + (node ? "child" : "root") +
                  " '" + std::string(step) + "'");
            return nullptr;
        }
        if (count > 1) {
            Error("path '" + path + "' is ambiguous: " + where + " has " + std::to_string(count) +
                  " objects named '" + std::string(step) + "'");
            return nullptr;
        }
        node = found;
        if (!walked.empty()) walked += '/';
        walked += step;
        start = slash + 1;
    }
    return node;
}

std::shared_ptr<Asset> LoadContext::LoadAsset(const Json& value, std::type_index type) {
    if (!value.is_string()) {
        Error("expected an asset path under content/, got " + DescribeJson(value));
        return nullptr;
    }
    if (!assets) {
        Error("asset '" + value.get<std::string>() + "' cannot be loaded here (no asset store)");
        return nullptr;
    }
    std::string problem;
    std::shared_ptr<Asset> asset = assets->LoadReferenced(value.get_ref<const std::string&>(), type, problem);
    if (!asset) Error(problem);
    return asset;
}

// ---- CopyContext ----

void CopyContext::Seal() {
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        // std::less gives a total order even for pointers to unrelated objects, which the built-in
        // < does not promise. Remap must search with the same ordering.
        return std::less<const EngineObject*>()(a.first, b.first);
    });
}

EngineObject* CopyContext::Remap(EngineObject* source) const {
    auto it =
        std::lower_bound(pairs.begin(), pairs.end(), source, [](const auto& pair, const EngineObject* key) {
            return std::less<const EngineObject*>()(pair.first, key);
        });
    // lower_bound returns the first key not less than the source, which may be a different object,
    // so equality is checked before the copy is used.
    return it != pairs.end() && it->first == source ? it->second : source;
}

// ---- DumpContext ----

DumpContext::DumpContext(std::vector<const SceneObject*> roots, bool namedRoots)
    : roots(std::move(roots)), namedRoots(namedRoots) {}

Json DumpContext::PathOf(const SceneObject* object) const {
    if (!object) return nullptr;
    std::vector<const SceneObject*> chain;  // from the object up to its top
    for (const Transform* t = &object->GetTransform(); t; t = t->Parent()) chain.push_back(&t->Object());
    // Names from chain[from] down to the object itself.
    auto join = [&](std::size_t from) {
        std::string path;
        for (std::size_t i = from + 1; i-- > 0;) path += (path.empty() ? "" : "/") + chain[i]->Name();
        return path;
    };
    // The search runs upwards, so the nearest dumped root wins. For Blade under Body under the
    // root Room, the chain is Blade, Body, Room and the match is at 2: named roots give
    // "Room/Body/Blade", otherwise join(1) gives "Body/Blade". A match at 0 is handled apart
    // because i - 1 would wrap around.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (std::find(roots.begin(), roots.end(), chain[i]) == roots.end()) continue;
        if (namedRoots) return join(i);
        return i == 0 ? Json(".") : Json(join(i - 1));
    }
    return Json{{"outside", join(chain.size() - 1)}};
}

}  // namespace engine
