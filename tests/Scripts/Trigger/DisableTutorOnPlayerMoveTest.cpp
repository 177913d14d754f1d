/*
 * Checks that the handler switches its hint object off and leaves it off, and that a handler with
 * no hint set logs an error.
 */
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

TEST(DisableTutorOnPlayerMove, HidesTheHintForGood) {
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    engine::SceneObject& hand = scene.CreateObject("TutorHand");
    auto& handler = scene.CreateObject("Handlers").Add<DisableTutorOnPlayerMove>();
    handler.tutor = &hand;

    // Goes through the base class, as code that knows only the general handler would.
    AbstractHandlerComponent& asHandler = handler;
    asHandler.Handle();
    EXPECT_FALSE(hand.IsActivated());
    // A second call must not bring the hint back, which a toggle would do.
    asHandler.Handle();
    EXPECT_FALSE(hand.IsActivated());
}

TEST(DisableTutorOnPlayerMove, ReportsAMissingHint) {
    engine::HeadlessRunner runner;
    // The capture exists before Handle runs, so the error is recorded.
    engine::LogCapture log;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    scene.CreateObject("Handlers").Add<DisableTutorOnPlayerMove>().Handle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tutor is not set"));
}

}  // namespace
