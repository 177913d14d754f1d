/*
 * Keeps each object's local pose and derives its world pose through the chain of parents. Setters
 * store local values, converting world ones through the parent, and then mark the whole subtree
 * dirty; the world matrix and rotation are rebuilt at the next read. Reparenting moves the owning
 * pointer between child lists or the scene's roots, so an object has one owner at a time.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Shared by all transforms and starting at 1, so a given stamp always differs from the 0 of a
// transform never marked.
uint64_t nextChangeStamp = 1;

float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Values a hair below a full turn become 0, as does a tiny negative angle that the addition
    // rounded up to 360. An angle of -90 gives 270.
    if (d >= 359.9999f) d = 0.0f;
    return d;
}
}  // namespace

// Defined here, where SceneObject is a complete type, because destroying the children needs its
// destructor.
Transform::~Transform() = default;

Transform* Transform::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Searches the siblings one by one, so the cost grows with their number. A root without a scene
// gives 0.
int Transform::SiblingIndex() const {
    if (parent) {
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->children[static_cast<std::size_t>(i)].get() == owner) return i;
    } else if (Scene* scene = owner->GetScene()) {
        return scene->RootIndexOf(*owner);
    }
    return 0;
}

namespace {
// The index counts places after the item has been taken out: moving A to 1 in A, B, C gives B, A,
// C. Clamping lets MoveToEnd pass a huge index.
template <class List, class Item>
void MoveWithin(List& list, const Item* item, int index) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}
}  // namespace

void Transform::MoveToIndex(int index) {
    owner->NoteHierarchyChange();
    if (parent)
        MoveWithin(parent->children, owner, index);
    else if (Scene* scene = owner->GetScene())
        scene->MoveRoot(*owner, index);
}

// Empty steps are skipped, so "/Body//Blade" finds the same as "Body/Blade", and an empty path
// gives this transform. Among children of the same name the first is taken, with no return to the
// others if a later step fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : node->children)
            if (child->Name() == step) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Transform*>(node);
}

// Counts a transform as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + owner->Name() + "' under its own descendant '" +
                   newParent->Object().Name() + "'");
        return;
    }
    Scene* oldScene = owner->GetScene();
    if (!parent && !oldScene) {
        Log::Error("Cannot reparent '" + owner->Name() + "': it is a detached root owned elsewhere");
        return;
    }
    if (!newParent && !oldScene) {
        Log::Error("Cannot unparent '" + owner->Name() + "': it belongs to no scene");
        return;
    }

    // Read before the move, since these values still depend on the old parent.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = WorldScale();

    owner->NoteHierarchyChange();  // the old parent loses a child
    std::unique_ptr<SceneObject> self;
    // Holds the object while it is in neither list; without it, erasing the old entry would
    // destroy the object being moved.
    if (parent) {
        auto it = std::find_if(parent->children.begin(), parent->children.end(),
                               [&](const auto& c) { return c.get() == owner; });
        self = std::move(*it);
        parent->children.erase(it);
    } else {
        self = oldScene->TakeRoot(*owner);
    }

    parent = newParent;
    if (newParent)
        newParent->children.push_back(std::move(self));
    else
        oldScene->AddRoot(std::move(self));

    if (keepWorldPose) {
        if (parent) {
            const glm::quat parentRotation = parent->Rotation();
            localPosition = glm::vec3(parent->WorldToLocal() * glm::vec4(worldPosition, 1.0f));
            localRotation = glm::normalize(glm::inverse(parentRotation) * worldRotation);
            const glm::vec3 parentScale = parent->WorldScale();
            // Divides by the parent's size and puts its sign back: a world scale of 6 under a
            // parent scale of -2 gives 6 / 2 * -1 = -3. The lower bound prevents a division by
            // zero, and a parent scale of 0 gives 0.
            localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        } else {
            localPosition = worldPosition;
            localRotation = worldRotation;
            localScale = worldScale;
        }
    }
    // Needed even when the local pose was left alone, as the world pose now follows another
    // parent.
    MarkDirty();
    owner->HierarchyChanged(newParent ? newParent->Object().GetScene() : oldScene);
}

// In a scene the scene does the linking; a detached hierarchy is linked here by hand, and the
// child must not be null.
SceneObject& Transform::AdoptChild(std::unique_ptr<SceneObject> child) {
    if (Scene* scene = owner->GetScene()) return scene->Adopt(std::move(child), this);
    SceneObject& ref = *child;
    ref.transform.parent = this;
    children.push_back(std::move(child));
    ref.transform.MarkDirty();
    ref.HierarchyChanged(nullptr);
    return ref;
}

void Transform::SetLocalPosition(const glm::vec3& value) {
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    localRotation = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    localScale = value;
    MarkDirty();
}

glm::vec3 Transform::LocalAnglesDeg() const { return ToEuler(localRotation); }
void Transform::SetLocalAnglesDeg(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& value) {
    if (parent)
        localPosition = glm::vec3(parent->WorldToLocal() * glm::vec4(value, 1.0f));
    else
        localPosition = value;
    MarkDirty();
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& value) {
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * value : value);
    MarkDirty();
}

glm::vec3 Transform::AnglesDeg() const { return ToEuler(Rotation()); }
void Transform::SetAnglesDeg(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies local scales axis by axis up the chain, taking no account of the rotations between
// them.
glm::vec3 Transform::WorldScale() const {
    glm::vec3 scale = localScale;
    for (const Transform* t = parent; t; t = t->parent) scale *= t->localScale;
    return scale;
}

void Transform::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A local delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    SetPosition(Position() + (space == Space::World ? delta : Rotation() * delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// axis need not be of unit length, but must not be zero.
void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Local)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // With the origin as point, 90 degrees about +Y takes (1, 0, 0) to (0, 0, -1).
    const glm::vec3 position = point + turn * (Position() - point);
    const glm::quat rotation = turn * Rotation();
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 direction = target - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, up));
}

// The reference is to the cached matrix, whose contents change at a later recompute; copy it to
// keep an old pose.
const glm::mat4& Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld;
}

void Transform::MarkDirty() {
    // The whole subtree moves with it; stamps are read without recomputing, so none is skipped.
    MarkDirty(nextChangeStamp++);
}

// The subtree shares one stamp. The listener is called before the children are marked, so a
// descendant's pose read inside that call may still be the old one.
void Transform::MarkDirty(uint64_t stamp) {
    dirty = true;
    changeStamp = stamp;
    owner->NoteChange();
    if (listener) listener->TransformMoved(listenerToken);
    for (auto& child : children) child->GetTransform().MarkDirty(stamp);
}

void Transform::UpdateWorld() const {
    // Checking this flag is enough, because marking a parent marks its descendants too.
    if (!dirty) return;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    if (parent) {
        // Must come before the next line: this call brings the parent up to date, and its
        // worldRotation is then read directly.
        localToWorld = parent->LocalToWorld() * local;
        worldRotation = glm::normalize(parent->worldRotation * localRotation);
    } else {
        localToWorld = local;
        worldRotation = localRotation;
    }
    dirty = false;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    // Inverse of FromEuler: R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sx = -m[2][1];
    float x, y, z;
    // The third column holds (sin y cos x, -sin x, cos y cos x), which gives x and y; z comes from
    // the second row.
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about a quarter degree of straight up or down, y and z turn about the same axis.
        // The whole turn is given to y, and z is set to 0.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 u = glm::normalize(up);
    // An up vector almost parallel to forward fixes no roll, so another is used: +Y, or +Z when
    // forward itself is close to vertical. Forward (0, 1, 0) with the default up takes +Z.
    if (std::abs(glm::dot(f, u)) > 0.9999f) u = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    return glm::normalize(glm::quatLookAtLH(f, u));
}

}  // namespace engine
