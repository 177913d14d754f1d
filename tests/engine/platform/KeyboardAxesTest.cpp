/*
 * Presses and releases keys on a fresh KeyboardAxes in each test and reads back the two axis
 * values. An arrow key and a letter serve each direction, so the tests centre on keys of one
 * direction, or of opposite ones, held together.
 */
#include "engine/platform/KeyboardAxes.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/platform/Keys.h"

namespace engine {
namespace {

TEST(KeyboardAxes, ArrowsAndWasdGiveTheSameAxes) {
    struct Case {
        std::initializer_list<int> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::W, Key::D}, 1, 1},
        {{Key::Left, Key::Right}, 0, 0},  // opposite keys cancel
        {{Key::A, Key::Left}, -1, 0},     // two keys for one direction still give 1
        {{Key::Space, 'q'}, 0, 0},        // other keys are not axes
    };
    for (const Case& c : cases) {
        KeyboardAxes axes;
        // An empty list presses nothing, so the first row checks that a new object rests at 0 on
        // both axes.
        for (int key : c.held) axes.Press(key);
        EXPECT_EQ(axes.Horizontal(), c.horizontal);
        EXPECT_EQ(axes.Vertical(), c.vertical);
    }
}

TEST(KeyboardAxes, ReleasingOneOfTwoKeysForADirectionKeepsIt) {
    KeyboardAxes axes;
    axes.Press(Key::A);
    axes.Press(Key::Left);
    // Left is still down, so the axis must stay at -1; one flag per direction, cleared by either
    // key, would give 0 here.
    axes.Release(Key::A);
    EXPECT_EQ(axes.Horizontal(), -1.0f);
    axes.Release(Key::Left);
    EXPECT_EQ(axes.Horizontal(), 0.0f);
}

TEST(KeyboardAxes, ReleaseAllLetsGoOfEverything) {
    KeyboardAxes axes;
    axes.Press(Key::W);
    axes.Press(Key::Right);
    axes.ReleaseAll();
    EXPECT_EQ(axes.Horizontal(), 0.0f);
    EXPECT_EQ(axes.Vertical(), 0.0f);
    // The result of Press tells whether the key drives an axis, and this still holds right after
    // ReleaseAll.
    EXPECT_FALSE(axes.Press(Key::Escape));
    EXPECT_TRUE(axes.Press(Key::S));
}

}  // namespace
}  // namespace engine
