// The merchant's visit: the walk to the stall, the close-up camera's glide and the hand-back, the
// window's fades, the avatar held and freed; a sold-out merchant; one model of three.
#include <gtest/gtest.h>

#include <set>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Merchant/MerchantBehaviour.h"
#include "Scripts/Merchant/RandomMerchantCharacter.h"
#include "tests/Scripts/ShopTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {

using Merchant::MerchantBehaviour;

// Adds a primary camera and a merchant with a close-up camera to the shop scene. A test calls
// MakeMerchant first, because ClosePose and Visit dereference the merchant it sets.
class MerchantVisit : public shop_testing::ShopScene {
protected:
    MerchantVisit() {
        engine::SceneObject& main = scene.CreateObject("PrimaryCamera");
        main.SetTag(engine::Camera::PrimaryTag);
        main.GetTransform().SetPose({0, 36, -13.9f}, glm::quat(glm::radians(glm::vec3(70, 0, 0))));
        primaryCamera = &main.Add<engine::Camera>();
        // The close-up camera is not given a field of view here, so finding 40 on it later shows
        // that the merchant copied it.
        primaryCamera->fieldOfView = 40.0f;
        // Enough for one lot at 90, which leaves 110.
        wallet.AddCurrencyNoSave(200);
    }

    // The merchant at (-3, 5) facing south, selling these lots.
    MerchantBehaviour& MakeMerchant(std::vector<engine::AssetRef<ShopCore::ShopLot>> lots) {
        MakeWindow(std::move(lots));
        engine::SceneObject& groupObject = scene.CreateObject("Window", &windowObject->GetTransform());
        group = &groupObject.Add<engine::Group>();
        group->SetAlpha(0.0f);

        engine::SceneObject& m = scene.CreateObject("Merchant");
        // Held inactive until every field is set, so that the creation callback finds the cameras,
        // poses and window in place.
        m.Activate(false);
        // The half turn flips the x and z of every child offset: a child at local (0, 0, 1.5)
        // stands at world (-3, 0, 3.5).
        m.GetTransform().SetPose({-3, 0, 5}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        merchant = &m.Add<MerchantBehaviour>();
        auto child = [&](const char* name, glm::vec3 local) -> engine::SceneObject& {
            engine::SceneObject& o = scene.CreateObject(name, &m.GetTransform());
            o.GetTransform().SetLocalPosition(local);
            return o;
        };
        // The walk's stops in order; the avatar is expected to finish at the last one.
        merchant->characterPositions = {&child("Stand0", {-1.2f, 0, 1.2f}).GetTransform(),
                                        &child("Stand1", {0, 0, 1.5f}).GetTransform()};
        // Two camera poses in front of the merchant, both aimed at a point 1.1 above its origin.
        // The offset and the target are both in the merchant's space, so the result is a local
        // rotation.
        for (glm::vec3 local : {glm::vec3(-0.8f, 2.3f, 4.4f), glm::vec3(0.8f, 2.3f, 4.4f)}) {
            engine::SceneObject& pose = child("CamPose", local);
            pose.GetTransform().SetLocalRotation(
                glm::quatLookAtLH(glm::normalize(glm::vec3(0, 1.1f, 0) - local), glm::vec3(0, 1, 0)));
            merchant->cameraPositions.push_back(&pose.GetTransform());
        }
        merchant->characterLookAt = &child("LookAt", {0, 1, 0}).GetTransform();
        engine::SceneObject& camObject = child("Cam", {0, 0, 0});
        closeUp = &camObject.Add<engine::Camera>();
        merchant->cam = closeUp;
        merchant->canvasGroup = group;
        merchant->shopScreen = window;
        m.Activate(true);
        return *merchant;
    }

    engine::Camera* Drawing() { return engine::Camera::Drawing(runner.GetEngine()); }
    // The last of the two poses, where the glide ends: local (0.8, 2.3, 4.4) is world (-3.8, 2.3,
    // 0.6) after the half turn.
    glm::vec3 ClosePose() const { return merchant->cameraPositions[1]->Position(); }
    // Leaves the shop fully open. A check on the first frames of a visit has to call Interact
    // itself, as the touch test does.
    void Visit() {
        merchant->Interact(*avatar);
        RunSeconds(2.0f);  // the walk, the turn and the window's fade-in
    }
    // The half second covers the fade-out and the camera's way back, so callers can check the
    // final state directly.
    void Close() {
        closeButton->Click();
        RunSeconds(0.5f);
    }

    engine::Camera* primaryCamera = nullptr;
    engine::Camera* closeUp = nullptr;
    engine::Group* group = nullptr;
    MerchantBehaviour* merchant = nullptr;
};

TEST_F(MerchantVisit, AtCreationTheCloseUpWaitsOffAtThePrimaryCamerasView) {
    MakeMerchant({Lot("fastest_foot", 90)});
    EXPECT_EQ(merchant->OldCamera().Get(), primaryCamera);
    EXPECT_FALSE(closeUp->Object().IsActivated());
    EXPECT_FALSE(group->Object().IsActivated());
    // Compared exactly: the position must be taken over as it is, with no glide at creation.
    EXPECT_EQ(closeUp->GetTransform().Position(), primaryCamera->GetTransform().Position());
    EXPECT_EQ(closeUp->fieldOfView, 40.0f) << "both cameras share the field of view";
    EXPECT_EQ(Drawing(), primaryCamera);
}

TEST_F(MerchantVisit, ATouchWalksTheAvatarToTheStallGlidesInAndFadesTheShopIn) {
    MakeMerchant({Lot("fastest_foot", 90)});
    merchant->Interact(*avatar);
    // One frame is enough for the cut between cameras, although the close-up has barely begun to
    // move by then.
    runner.RunFrames(1);
    EXPECT_EQ(Drawing(), closeUp) << "the view cuts to the merchant's camera at once";
    EXPECT_FALSE(primaryCamera->Object().IsActivated());
    // Together with the frame above this runs slightly longer than the glide, so the camera must
    // have arrived.
    RunSeconds(MerchantBehaviour::CameraGlideSeconds);
    EXPECT_LT(glm::distance(closeUp->GetTransform().Position(), ClosePose()), 1e-3f);
    // The walk and the fade may outlast the glide, so they get more time before they are checked.
    RunSeconds(2.0f);
    const glm::vec3 at = avatar->GetTransform().Position();
    // The second stand in world space: x is -3 - 0, z is 5 - 1.5.
    EXPECT_NEAR(at.x, -3.0f, 1e-3f);
    EXPECT_NEAR(at.z, 3.5f, 1e-3f);
    EXPECT_TRUE(group->Object().IsActivated());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(controller->Enabled()) << "held still while shopping";
    EXPECT_FALSE(fxRoot->IsActivated());
}

TEST_F(MerchantVisit, TheCloseButtonFadesTheShopOutFreesTheAvatarAndGivesTheViewBack) {
    MakeMerchant({Lot("fastest_foot", 90)});
    Visit();
    Close();
    EXPECT_FALSE(group->Object().IsActivated());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(fxRoot->IsActivated());
    EXPECT_TRUE(primaryCamera->Object().IsActivated());
    EXPECT_FALSE(closeUp->Object().IsActivated());
    EXPECT_EQ(Drawing(), primaryCamera);
    // The close-up must glide back to the primary camera's place, not merely be switched off where
    // it stood.
    EXPECT_LT(glm::distance(closeUp->GetTransform().Position(), primaryCamera->GetTransform().Position()), 1e-3f);
}

TEST_F(MerchantVisit, ASecondVisitPlaysTheSameCameraSequenceAgain) {
    MakeMerchant({Lot("fastest_foot", 90), Lot("second_life", 110)});
    // Taken before the first visit. The same id after the second one shows that the sequence is
    // replayed and not built anew.
    const engine::TweenId sequence = merchant->CamSequence().Id();
    Visit();
    Close();
    // Moves the avatar off the stall, so the second visit has a real walk to make again.
    avatar->SetWorldPosition({0, 0, 0});
    Visit();
    EXPECT_EQ(merchant->CamSequence().Id(), sequence);
    EXPECT_EQ(Drawing(), closeUp);
    EXPECT_LT(glm::distance(closeUp->GetTransform().Position(), ClosePose()), 1e-3f);
    EXPECT_TRUE(group->Object().IsActivated());
    Close();
    EXPECT_EQ(Drawing(), primaryCamera);
}

TEST_F(MerchantVisit, BuyingTheLastLotClosesTheShopAsTheCloseButtonDoes) {
    MakeMerchant({Lot("fastest_foot", 90)});
    Visit();
    // Buying the only lot empties the shop; the close button is never clicked in this test.
    Buy(0);
    RunSeconds(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(group->Object().IsActivated());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(Drawing(), primaryCamera);
    // 200 at the start less the price of 90.
    EXPECT_EQ(wallet.Currency(), 110);
}

TEST_F(MerchantVisit, ASoldOutMerchantIgnoresTheAvatar) {
    MakeMerchant({Lot("fastest_foot", 90)});
    Visit();
    Buy(0);
    RunSeconds(0.5f);
    // Recorded after the first visit has ended, so any step of a new walk would show as a
    // difference.
    const glm::vec3 before = avatar->GetTransform().Position();
    merchant->Interact(*avatar);
    RunSeconds(1.0f);
    EXPECT_EQ(avatar->GetTransform().Position(), before);
    EXPECT_TRUE(controller->Enabled()) << "the avatar keeps control";
    // An ignored touch must not leave the avatar blocked, or it could not use other things
    // afterwards.
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_EQ(Drawing(), primaryCamera);
    EXPECT_FALSE(group->Object().IsActivated());
}

TEST_F(MerchantVisit, AMerchantGoneMidVisitGivesTheViewBackToThePrimaryCamera) {
    MakeMerchant({Lot("fastest_foot", 90)});
    Visit();
    // Destroyed with the shop still open, while the primary camera is switched off. Without a
    // hand-back on destruction the room would be left without its main view.
    engine::Destroy(merchant->Object());
    runner.RunFrames(1);
    EXPECT_TRUE(primaryCamera->Object().IsActivated());
    EXPECT_EQ(Drawing(), primaryCamera);
}

// The merchant's models chosen with the generator seeded so: the index of each one shown.
std::vector<int> ShownModels(uint32_t seed) {
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    // Seeded before the root is activated, because the model is chosen in the creation callback.
    // The generator is static, so the new runner alone would not reset it.
    engine::Random::Seed(seed);
    engine::SceneObject& root = scene.CreateObject("Merchant");
    root.Activate(false);  // fields first, then the creation callback, as a room copy does
    auto& random = root.Add<Merchant::RandomMerchantCharacter>();
    // The models are children of the root, and the list order gives the indices that are returned.
    for (const char* name : {"Peddler", "Trader", "Mossback"})
        random.merchants.emplace_back(&scene.CreateObject(name, &root.GetTransform()));
    root.Activate(true);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i)
        if (random.merchants[static_cast<std::size_t>(i)]->IsActivated()) shown.push_back(i);
    return shown;
}

TEST(MerchantModels, EachCreationShowsExactlyOneOfThreeAndEveryOneComesUp) {
    std::set<int> chosen;
    // The seeds are fixed, so a failure can be repeated, and the message names the seed.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const std::vector<int> shown = ShownModels(seed);
        // Fatal, because `shown[0]` below needs an element.
        ASSERT_EQ(shown.size(), 1u) << "seed " << seed;
        chosen.insert(shown[0]);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

}  // namespace
