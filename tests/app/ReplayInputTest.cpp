// Touches travel in reference-canvas units: recorded from the screen's pixels, played back onto
// whatever screen the replay runs on; older pixel pointers play as they were.
#include "app/ReplayInput.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace {

// Runs one engine frame with a player or a recorder joined and checks the conversion between
// screen pixels and a canvas 1080 units wide. Playback multiplies a touch by width / 1080 and
// recording divides by it. The screen size is shared static state, so each test sets it before its
// frame and the destructor resets it for whatever runs next.
class ReplayTouches : public ::testing::TestWithParam<int> {
protected:
    ~ReplayTouches() override { engine::Screen::Reset(); }
    engine::Engine engine;
};

TEST_P(ReplayTouches, ACanvasTouchLandsOnTheSameSpotOfTheLayoutOnAnyScreenWidth) {
    const int width = GetParam();
    // The integer height comes out exact for the widths used: 540 gives 960, 720 gives 1280 and
    // 1080 gives 1920.
    engine::Screen::SetSize(width, width * 16 / 9);
    app::ReplayFrame frame;
    frame.pointers = {{3, engine::PointerPhase::Down, {10.0f, 20.0f}}};
    frame.touches = {{0, engine::PointerPhase::Up, {825.0f, 1245.0f}}};
    const std::vector<app::ReplayFrame> frames{frame};
    app::InputPlayer player(frames);
    engine.AddSystem(player);
    engine.Frame(frame.frameTime);
    // The engine belongs to the fixture and outlives the local player, so the player is taken out
    // before it is destroyed.
    engine.RemoveSystem(player);
    // At width 540 the scale is 0.5, so the touch at (825, 1245) must arrive at (412.5, 622.5).
    const float scale = static_cast<float>(width) / 1080.0f;
    ASSERT_EQ(engine.input.pointerEvents.size(), 2u);
    EXPECT_EQ(engine.input.pointerEvents[0].position, glm::vec2(10.0f, 20.0f)) << "pixels stay pixels";
    EXPECT_EQ(engine.input.pointerEvents[1].id, 0);
    EXPECT_EQ(engine.input.pointerEvents[1].phase, engine::PointerPhase::Up);
    EXPECT_FLOAT_EQ(engine.input.pointerEvents[1].position.x, 825.0f * scale);
    EXPECT_FLOAT_EQ(engine.input.pointerEvents[1].position.y, 1245.0f * scale);
}

TEST_P(ReplayTouches, TheRecorderKeepsAFingersPixelsAsCanvasUnits) {
    const int width = GetParam();
    engine::Screen::SetSize(width, width * 16 / 9);
    const float scale = static_cast<float>(width) / 1080.0f;
    app::InputRecorder recorder;
    // Fills the frame's input as a platform would, before the recorder's turn.
    class Finger final : public engine::FrameSystem {
    public:
        explicit Finger(glm::vec2 at) : FrameSystem(engine::FrameSlot::Input), at(at) {}
        void ReadInput(engine::Engine& e) override { e.input.pointerEvents = {{0, engine::PointerPhase::Down, at}}; }
        glm::vec2 at;
    } finger(glm::vec2(825.0f, 1245.0f) * scale);
    engine.AddSystem(finger);
    engine.AddSystem(recorder);
    engine.Frame(1.0f / 60.0f);
    engine.RemoveSystem(recorder);
    engine.RemoveSystem(finger);
    ASSERT_EQ(recorder.Frames().size(), 1u);
    // The recorder writes canvas touches only; the pixel list stays empty.
    EXPECT_TRUE(recorder.Frames()[0].pointers.empty());
    ASSERT_EQ(recorder.Frames()[0].touches.size(), 1u);
    // The position went to pixels and back in float arithmetic, so a small tolerance replaces
    // equality.
    EXPECT_NEAR(recorder.Frames()[0].touches[0].position.x, 825.0f, 1e-3f);
    EXPECT_NEAR(recorder.Frames()[0].touches[0].position.y, 1245.0f, 1e-3f);
}

// The widths cover half size, one to one, and two thirds, a scale that float cannot hold exactly.
INSTANTIATE_TEST_SUITE_P(Replay, ReplayTouches, ::testing::Values(540, 1080, 720));

}  // namespace
