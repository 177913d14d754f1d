#pragma once
// A ring of blades turning round this object with an animated radius. It only places the blades;
// each blade kills through its own interactable. Played, the ring first opens over 0.8 s, then
// turns; the world time factor stops the turning but not the radius smoothing.
#include <vector>

#include "Scripts/Saw/ASaw.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

namespace Saw {

class CircleMultiSaw : public ASaw {
public:
    static constexpr float OpeningSeconds = 0.8f;
    static constexpr float DegToRad = 0.017453292f;
    static constexpr float RadiusFollow = 0.1f;  // of the gap, per frame

    std::vector<engine::Handle<engine::RigidBody>> bodies;
    float radius = 3.5f;          // reached when played
    float rotationSpeed = 90.0f;  // phase units: the ring turns at rotationSpeed·(π/180)·(2π/n) rad/s
    float phase = 0.0f;           // the scene's value is the starting phase
    engine::Curve radiusAnimation;  // radius factor by phase; repeats back and forth
    float curRotationSpeed = 0.0f;
    float curRadius = 0.0f;
    float curTotalRad = 0.0f;

    // Takes effect on the next frame; nothing else is reset.
    void SetRadiusAnimation(const engine::Curve& animationCurve);

    // Opens to `radius`, then turns.
    void Play() override;
    // Closes and stops at once (an opening under way carries on).
    void Pause() override;
    // Rings are removed with their room, never on their own.
    void Destroy() override {}

    void OnCreated() override;
    void OnFrame() override;        // the radius follows its animation, frame by frame
    void OnPhysicsStep() override;  // the blades turn and are placed, step by step

private:
    engine::Tween opening;
};

}  // namespace Saw
