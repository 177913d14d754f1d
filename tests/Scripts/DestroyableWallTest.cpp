/*
 * Moves a saw through a wall and checks when the wall breaks, meaning that its renderer and
 * collider are off and its chunks are shown. The saw gets its tag and sphere first and is then
 * carried through by setting its position frame by frame. Only a solid contact with an object
 * bearing the wall's destroyer tag breaks it. Destroy() can also be called directly and more than
 * once.
 */
#include "Scripts/DestroyableWall.h"

#include <ostream>
#include <string>

#include "tests/Scripts/MechanismTestScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

class DestroyableWallTest : public mechanism_testing::MechanismScene {
protected:
    DestroyableWallTest() {
        engine::SceneObject& object = scene.CreateObject("Cracked wall");
        object.SetTag("Wall");
        object.GetTransform().SetPosition({0.0f, 0.6f, 0.0f});
        box = &object.Add<engine::BoxCollider>();
        box->size = {3.0f, 1.2f, 1.0f};
        renderer = &object.Add<engine::MeshRenderer>();
        wall = &object.Add<DestroyableWall>();
        wall->geometry = renderer;
        wall->collider = box;
        chunks = &scene.CreateObject("Chunks", &object.GetTransform());
        chunks->Activate(false);
        wall->destroyFx = chunks;

        saw = &scene.CreateObject("Saw");
        // Kinematic, so that the saw goes where the test puts it and is not pushed back by the
        // wall.
        saw->Add<engine::RigidBody>().kinematic = true;
        saw->GetTransform().SetPosition(SawStart);
        runner.RunFrames(1);
    }

    // A solid sphere (the "breaker"), or only a trigger one.
    void GiveSawSphere(bool solid) {
        auto& sphere = saw->Add<engine::SphereCollider>();
        sphere.radius = 0.5f;
        sphere.isTrigger = !solid;
    }
    // Moves the saw through the wall in small steps, as a moving saw does.
    void PassSawThrough() {
        // The wall reaches from z = -0.5 to 0.5 and the sphere has a radius of 0.5, so they
        // overlap while the saw is within 1 of the centre. Steps of 0.25 give several frames of
        // contact; a step longer than the overlap could jump the wall. The step is exact in
        // binary, so the last position is exactly 2.
        for (float z = SawStart.z; z <= 2.0f; z += 0.25f) {
            saw->GetTransform().SetPosition({0.0f, 0.5f, z});
            runner.RunFrames(1);
        }
    }
    bool Broken() const { return !renderer->Enabled() && !box->Enabled() && chunks->IsActivated(); }
    // Not simply the opposite of Broken(): a wall with only some of its parts switched is neither,
    // which is why the table test checks both.
    bool Intact() const { return renderer->Enabled() && box->Enabled() && !chunks->IsActivated(); }

    static constexpr glm::vec3 SawStart{0.0f, 0.5f, -2.0f};
    engine::BoxCollider* box = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::SceneObject* chunks = nullptr;
    engine::SceneObject* saw = nullptr;
    DestroyableWall* wall = nullptr;
};

// One row of the hit table: the tag the wall breaks on, the saw's own tag and sphere kind, and the
// outcome.
struct HitCase {
    std::string destroyerTag;
    std::string sawTag;
    bool solid;
    bool breaks;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << "breaks on \"" << c.destroyerTag << "\", hit by a " << (c.solid ? "solid" : "trigger") << " \""
         << c.sawTag << "\"";
}

class WallHit : public DestroyableWallTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(WallHit, BreaksOnlyOnASolidCollisionWithItsDestroyerTag) {
    const HitCase& c = GetParam();
    wall->destroyerTag = c.destroyerTag;
    saw->SetTag(c.sawTag);
    GiveSawSphere(c.solid);
    PassSawThrough();
    EXPECT_EQ(Broken(), c.breaks);
    EXPECT_EQ(Intact(), !c.breaks);
}

// The rows show that tag and solidity are both needed, and that the tag comes from the wall's
// field: with "Boulder" set, even a solid saw leaves it standing.
INSTANTIATE_TEST_SUITE_P(Table, WallHit,
                         ::testing::Values(HitCase{"Saw", "Saw", true, true},
                                           HitCase{"Saw", "Saw", false, false},
                                           HitCase{"Saw", "Player", true, false},
                                           HitCase{"Boulder", "Boulder", true, true},
                                           HitCase{"Boulder", "Saw", true, false}));

TEST_F(DestroyableWallTest, BreakingTwiceOrWithoutAnEffectChangesNothingMore) {
    // The chunks object still exists but the wall no longer knows it, so it must stay hidden.
    wall->destroyFx = nullptr;
    wall->Destroy();
    wall->Destroy();
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(chunks->IsActivated());
    // Breaking switches off components only; the wall's object itself stays active.
    EXPECT_TRUE(wall->Object().IsActivated());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "DestroyableWall"));
}

}  // namespace
