#pragma once
// The running engine: clock, scenes, lifecycle, routines and the frame loop.
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class KeyValueStore;
class SoundSystem;
class ThreadPool;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The one engine of the process (main thread); none before one is made.
    //
    // Process-wide lookups are kept to those that have no scene to ask: this one (for code that
    // runs outside a component: setups, the platform loop, tools), Content::Get() (the registry
    // that copies and scene loads use), the injector's type map (njector::Injector) and the
    // resource locator of the game scene (ResourcesLocator::Instance). A component reaches its
    // engine through its scene: Component::GetEngine().
    static Engine* Current();
    static Engine& Get();

    // One frame, in this order:
    //  1. work posted to the main thread runs; input is read;
    //  2. physics steps of the fixed step run while the accumulated scaled time allows: in each,
    //     systems move what they drive in the steps (physics-step tweens), OnPhysicsStep runs, then
    //     the physics system detects and delivers contacts;
    //  3. OnFirstFrame for components that have not had it, then OnFrame for every live component;
    //  4. routines waiting for the next frame, for seconds or for a condition resume;
    //  5. tweens advance and delayed calls fire;
    //  6. deferred destructions are carried out, then requested scene loads and unloads;
    //  7. the frame is drawn;
    //  8. routines waiting for the end of the frame resume.
    void Frame(float realFrameDelta);
    bool InFrame() const { return inFrame; }

    // Takes its turn by its slot (see FrameSlot), after the systems of the same slot added so far.
    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    Clock clock;
    Input input;
    RoutineScheduler routines;
    Lifecycle lifecycle{routines};
    SceneManager scenes{*this};
    MainThreadQueue mainThread;
    ThreadPool& Workers();  // made on first use

    // The key-value storage of this run (the app opens it in the data folder; tests in a temp one).
    void SetStorage(KeyValueStore* store) { storage = store; }
    KeyValueStore* Storage() const { return storage; }
    // The sounds of this run (a game session makes them); none in runs without sound.
    void SetSounds(SoundSystem* system) { sounds = system; }
    SoundSystem* Sounds() const { return sounds; }

    // Tells every system that the window went away or came back (the loop runs no frames then).
    void Suspend(bool suspended);

private:
    std::vector<FrameSystem*> systems;
    std::unique_ptr<ThreadPool> workers;
    KeyValueStore* storage = nullptr;
    SoundSystem* sounds = nullptr;
    double physicsAccumulator = 0.0;
    bool inFrame = false;
    Engine* previous = nullptr;
};

}  // namespace engine
