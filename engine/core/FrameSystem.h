#pragma once
// A part of the engine that takes its turn in the frame (input, contacts, tweens, drawing).
namespace engine {

class Engine;

// Where a system takes its turn within each step of the frame: lower first, whatever order the
// systems were made in (systems of one slot keep the order they were added in).
enum class FrameSlot : int {
    Input = 0,         // the platform or the headless runner: the frame's input is read
    ReplayInput = 10,  // a recording played back replaces what was read
    RecordInput = 20,  // a recorder keeps the input the frame will use
    Physics = 30,      // contacts after each physics step
    Tweens = 40,
    Scene = 50,        // the renderer draws the scene, its interface overlay included
    Interface = 60,    // the interface routes touches, and paints itself when nothing draws it
    Screen = 70,       // the window's size reaches the interface for the next frame
    Audio = 80,        // sounds follow the frame's time scale
    Observer = 100,    // probes of tests and benches: they see the frame as it ended
};

class FrameSystem {
public:
    explicit FrameSystem(FrameSlot slot) : slot(slot) {}
    virtual ~FrameSystem() = default;
    FrameSlot Slot() const { return slot; }

    virtual void ReadInput(Engine&) {}          // step 1
    virtual void BeforePhysicsStep(Engine&) {}  // step 2, before each step's OnPhysicsStep
    virtual void AfterPhysicsStep(Engine&) {}   // step 2, after each step's OnPhysicsStep
    virtual void AdvanceTweens(Engine&) {}      // step 5
    virtual void Draw(Engine&) {}               // step 7
    // The window went away (hidden, unfocused) or came back; no frames run in between.
    virtual void Suspend(Engine&, bool /*suspended*/) {}

private:
    FrameSlot slot;
};

}  // namespace engine
