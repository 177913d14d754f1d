/*
 * Checks that a scene object's component list keeps its order, its entries and its teardown
 * behaviour whether it fits inside the object or has moved to the heap. The parameterised tests
 * run once per count; three go through a live scene and one drives a bare list filled with Noted
 * entries. Teardown is written to a shared journal of strings and compared with an expected one,
 * so a wrong order fails as surely as a missing entry.
 */
#include "engine/core/AttachedComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/core/Recorder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Notes its own destruction, so the order in which a list lets go of its entries shows, and
// whether the list still holds it then (as a vector being cleared would).
class Noted : public Component {
public:
    Noted(Journal& journal, std::string label, const AttachedComponents& list)
        : journal(journal), label(std::move(label)), list(list) {}
    ~Noted() override {
        // The entry looks itself up by address while it is being destroyed, so the list must still
        // be readable at that moment. A list that dropped its entries before freeing them would
        // yield "c0:freed-unlisted" instead of "c0:freed".
        const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& e) { return e.get() == this; });
        journal.push_back(label + (listed ? ":freed" : ":freed-unlisted"));
    }

private:
    Journal& journal;
    std::string label;
    const AttachedComponents& list;
};

// For a count of 3 this gives c0, c1, c2, so a label also tells the position at which its
// component was added.
std::vector<std::string> Labels(int count) {
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) labels.push_back("c" + std::to_string(i));
    return labels;
}

// Counts on both sides of the inline room, and far past it (the heap array grows more than once).
class AttachedComponentsSizes : public ::testing::TestWithParam<int> {
protected:
    // Declared before the runner and so destroyed after it: components still alive at the end of a
    // test can write here while the runner goes down.
    Journal journal;
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Test");
};

TEST_P(AttachedComponentsSizes, KeepsOrderAndHandlesAsItGrows) {
    const int count = GetParam();
    SceneObject& o = scene.CreateObject("O");
    std::vector<Component*> added;
    std::vector<Handle<Component>> handles;
    for (const std::string& label : Labels(count)) {
        added.push_back(&o.Add<Recorder>(journal, label));
        handles.emplace_back(added.back());
    }
    ASSERT_EQ(o.Components().size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(o.Components()[static_cast<std::size_t>(i)].get(), added[static_cast<std::size_t>(i)]);
        EXPECT_EQ(handles[static_cast<std::size_t>(i)].Get(), added[static_cast<std::size_t>(i)]);
    }
    std::vector<Component*> walked;
    for (const auto& c : o.Components()) walked.push_back(c.get());
    EXPECT_EQ(walked, added);
    // With several components of one type, the first added is the one found.
    EXPECT_EQ(o.Find<Recorder>(), added.front());
    EXPECT_EQ(o.FindAll<Recorder>().size(), static_cast<std::size_t>(count));
}

TEST_P(AttachedComponentsSizes, RemovingOneKeepsTheOthersInOrder) {
    const int count = GetParam();
    // The middle one (the first for a single component): from inside the object or from the heap.
    const int victim = count / 2;
    SceneObject& o = scene.CreateObject("O");
    std::vector<Component*> kept;
    Component* removed = nullptr;
    for (int i = 0; i < count; ++i) {
        Component& c = o.Add<Recorder>(journal, "c" + std::to_string(i));
        if (i == victim)
            removed = &c;
        else
            kept.push_back(&c);
    }
    Handle<Component> gone(removed);
    // The checks come after a full frame, by which time the removal must be done, the handle empty
    // and the gap closed.
    Destroy(*removed);
    runner.RunFrames(1);
    EXPECT_FALSE(gone);
    std::vector<Component*> left;
    for (const auto& c : o.Components()) left.push_back(c.get());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(journal.back(), "c" + std::to_string(victim) + ":destroyed");
}

TEST_P(AttachedComponentsSizes, TeardownTellsAndFreesEveryComponentInOrder) {
    const int count = GetParam();
    SceneObject& o = scene.CreateObject("O");
    std::vector<Handle<Component>> handles;
    for (const std::string& label : Labels(count)) handles.emplace_back(&o.Add<Recorder>(journal, label));
    // Lets the components go live; the entries from that are then cleared, so the journal holds
    // the teardown alone. For two components that is c0:disabled, c0:destroyed, c1:disabled,
    // c1:destroyed: each is finished before the next begins.
    runner.RunFrames(1);
    journal.clear();
    Destroy(o);
    runner.RunFrames(1);
    Journal expected;
    for (const std::string& label : Labels(count)) {
        expected.push_back(label + ":disabled");
        expected.push_back(label + ":destroyed");
    }
    EXPECT_EQ(journal, expected);
    for (const auto& h : handles) EXPECT_FALSE(h);
}

TEST_P(AttachedComponentsSizes, ClearingFreesFirstToLastEachStillListed) {
    const int count = GetParam();
    Journal freed;
    {
        // The inner scope ends the list's life before freed is read. Each entry is given a
        // reference to the very list that will own it.
        AttachedComponents list;
        for (const std::string& label : Labels(count)) list.push_back(std::make_unique<Noted>(freed, label, list));
        EXPECT_GE(list.capacity(), list.size());
    }
    Journal expected;
    for (const std::string& label : Labels(count)) expected.push_back(label + ":freed");
    EXPECT_EQ(freed, expected);
}

// InlineCount + 1 is the first count that cannot fit inside the object, so the move to the heap
// happens there.
INSTANTIATE_TEST_SUITE_P(InlineAndHeap, AttachedComponentsSizes,
                         ::testing::Values(1, static_cast<int>(AttachedComponents::InlineCount),
                                           static_cast<int>(AttachedComponents::InlineCount) + 1, 9));

TEST(AttachedComponents, StartsEmptyWithItsInlineRoom) {
    AttachedComponents list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.capacity(), AttachedComponents::InlineCount);
}

}  // namespace
