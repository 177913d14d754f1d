#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Y is up, objects face +Z; world values are cached and recomputed on demand.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

enum class Space { Local, World };

// Hears of every change of a transform's world pose, with the number it gave when it started
// listening (the physics world keeps a list of what moved instead of checking every collider).
class TransformListener {
public:
    virtual void TransformMoved(uint32_t token) = 0;

protected:
    ~TransformListener() = default;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *owner; }

    // Hierarchy. Children are owned by their parent; roots by their scene (or by whoever detached them).
    Transform* Parent() const { return parent; }
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    // Takes a detached hierarchy in as the last child, keeping its local pose (used to build
    // templates; on a live object the child's creation callbacks run as for any new object).
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* ChildAt(int index) const;
    int SiblingIndex() const;
    // Moves this object among its siblings (later siblings draw on top in interfaces).
    void MoveToIndex(int index);
    void MoveToEnd() { MoveToIndex(1 << 30); }
    void MoveToStart() { MoveToIndex(0); }
    // A child by a path of names below this one ("Body/Blade"); none if a step is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // Local pose, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& value);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 LocalAnglesDeg() const;  // degrees
    void SetLocalAnglesDeg(const glm::vec3& degrees);

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 AnglesDeg() const;  // degrees
    void SetAnglesDeg(const glm::vec3& degrees);
    glm::vec3 WorldScale() const;
    void SetPose(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& delta, Space space = Space::World);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Local);
    // Turns the object about an axis through a world point (position and rotation both change).
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns +Z towards the point; nothing happens when the point is the object's own position.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 ToWorld(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
    glm::vec3 ToLocal(const glm::vec3& p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
    glm::vec3 DirectionToWorld(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 DirectionToLocal(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }
    glm::vec3 VectorToWorld(const glm::vec3& v) const { return glm::vec3(LocalToWorld() * glm::vec4(v, 0)); }

    // Grows whenever the world pose of this transform changes (also through a parent).
    uint64_t ChangeStamp() const { return changeStamp; }
    // One listener at a time is told of those changes; none to stop.
    void SetListener(TransformListener* value, uint32_t token = 0) {
        listener = value;
        listenerToken = token;
    }
    TransformListener* Listener() const { return listener; }
    uint32_t ListenerToken() const { return listenerToken; }

    // Rotation helpers in the world's convention (degrees, applied Z, then X, then Y).
    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

private:
    friend class SceneObject;
    friend class Scene;
    friend class Lifecycle;

    void MarkDirty();
    void MarkDirty(uint64_t stamp);
    void UpdateWorld() const;

    // The hierarchy first: with the owner's flags in front of it, a teardown's walks over many
    // objects read one line of each.
    std::vector<std::unique_ptr<SceneObject>> children;
    Transform* parent = nullptr;
    SceneObject* owner;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    mutable glm::mat4 localToWorld{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty = true;
    uint32_t listenerToken = 0;
    uint64_t changeStamp = 0;
    TransformListener* listener = nullptr;
};

}  // namespace engine
