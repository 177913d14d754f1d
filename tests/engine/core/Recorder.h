/*
 * Turns callbacks into text entries such as "r:created", so that a test can compare whole
 * sequences. OrderedRecorder adds a fixed execution order to the same behaviour.
 */
#pragma once
// A component that writes its callbacks into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        if (recordFrames) Note("frame");
    }
    void OnPhysicsStep() override {
        if (recordFrames) Note("physics");
    }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    // Off by default, so that repeated frame and physics entries do not crowd journals about
    // creation and destruction.
    bool recordFrames = false;

private:
    void Note(const char* what) { journal.push_back(label + ":" + what); }
    // Held by reference: the journal must outlive the component, which still writes during
    // destruction.
    Journal& journal;
    std::string label;
};

template <int Order>
class OrderedRecorder : public Recorder {
public:
    // A constant of the type, so each order is a separate class; lower values run earlier.
    static constexpr int ExecutionOrder = Order;
    using Recorder::Recorder;
};

}  // namespace testing_support
