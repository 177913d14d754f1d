#pragma once
// A part of the engine that takes its turn in the frame (input, contacts, tweens, drawing).
namespace engine {

class Engine;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void ReadInput(Engine&) {}       // step 1
    virtual void AfterPhysicsStep(Engine&) {} // step 2, after each step's OnPhysicsStep
    virtual void AdvanceTweens(Engine&) {}   // step 5
    virtual void Draw(Engine&) {}            // step 7
};

}  // namespace engine
