#pragma once
// Moves the avatar across the floor from the on-screen stick: samples the stick each frame, places
// the rigid body each physics step, faces the way it goes and feeds the animator's "Speed". Can be
// switched off as a whole and can walk the avatar to a point under program control.
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "Scripts/KorrinImplementation/Effects/ISpeedUpAffectable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace engine {
class Joystick;
class RigidBody;
}  // namespace engine

class CharacterMoveController : public engine::Component,
                                public KorrinImplementation::Effects::ISpeedUpAffectable {
public:
    // Stored as an integer under "inputType": keep the values.
    enum class InputType { Normalized = 0, Raw = 1 };

    class IInputResolver {
    public:
        virtual ~IInputResolver() = default;
        // A direction on the floor plane (y always 0).
        virtual glm::vec3 GetInput() = 0;
    };

    // Speed proportional to the deflection.
    class RawInputResolver final : public IInputResolver {
    public:
        explicit RawInputResolver(engine::Handle<engine::Joystick> joystick) : joystick(joystick) {}
        glm::vec3 GetInput() override;

    private:
        engine::Handle<engine::Joystick> joystick;
    };

    // Always full speed; a deflection of length 0.00001 or less is no input at all.
    class NormalizedInputResolver final : public IInputResolver {
    public:
        explicit NormalizedInputResolver(engine::Handle<engine::Joystick> joystick) : joystick(joystick) {}
        glm::vec3 GetInput() override;

    private:
        engine::Handle<engine::Joystick> joystick;
    };

    // The animator's id of the float parameter "Speed", computed once for the class.
    static constexpr int Speed = engine::Animator::ParameterId("Speed");

    engine::Handle<engine::Joystick> joystick;
    float baseMoveSpeed = 6.0f;  // world units per second
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::RigidBody> rb;
    glm::vec3 input{0.0f};  // last sampled direction; y is always 0

    float CurrentSpeed() const override { return currentSpeed; }
    void SetCurrentSpeed(float value) override { currentSpeed = value; }
    // True when the last physics step applied an input of squared length above 0.0001.
    bool IsMoving() const { return isMoving; }

    void SetCurrentInputType(InputType inputType);
    // Both ways reset the motion: input zero, not moving, "Speed" 0.
    void Activate(bool active);
    // Switches movement off, turns to and walks to (worldPos.x, 0, worldPos.z) at CurrentSpeed, turns
    // towards finalLookAt, switches movement on again and then calls `callback` (if any).
    void ForceMoveTo(const glm::vec3& worldPos, const glm::vec3& finalLookAt, std::function<void()> callback);

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void SetAnimatorSpeed(float value);

    engine::Sequence forceMoveSequence;
    float currentSpeed = 6.0f;
    bool isMoving = false;
    std::unique_ptr<IInputResolver> currentInputResolver;
};
