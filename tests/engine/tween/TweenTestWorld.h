#pragma once
// A headless engine with a tween system and one scene; frames are 1/60 s.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

class TweenWorld : public ::testing::Test {
protected:
    static constexpr float Frame = HeadlessRunner::DefaultFrameTime;

    HeadlessRunner runner;
    TweenSystem tweens{runner.GetEngine()};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Tweens");
    LogCapture log;

    SceneObject& Make(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    void RunFrames(int count) { runner.RunFrames(count); }
    // Whole frames covering the time (1 s: 60 frames).
    void RunSeconds(float seconds) { runner.RunSeconds(seconds); }
    void SetTimeScale(float scale) { runner.GetClock().timeScale = scale; }
};

}  // namespace engine::test
