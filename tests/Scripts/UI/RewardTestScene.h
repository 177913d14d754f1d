/*
 * Builds the reward scene in code, with only the slot and icon templates loaded from disk. The
 * constructor makes camera, avatar and HUD in that order, and the HUD step joins the animator to
 * the avatar, the key row and the coin. Tests then act on the avatar, the receiver or the
 * animator, let time pass through the runner, and read the result from the children of the row and
 * the overlay. GoogleTest builds a new fixture for each test, so only the static World::TimeScale
 * could carry over.
 */
#pragma once
// A headless game scene for the reward feedback: the avatar (with an empty abilities controller),
// a main camera looking down the room, the HUD canvas with the key row (72 px slots, spacing 12,
// from x 40) and the coin target, the full-screen reward overlay, and a wallet in a save store.
// Templates come from tests/Scripts/fixtures/rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Frameworks/Player/Player.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/PickableKey.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardTypes.h"
#include "Scripts/UI/KeyReceiver.h"
#include "Scripts/UI/RewardUiAnimator.h"
#include "Scripts/World.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace reward_testing {

// Climbs from this header's own path: tests/Scripts/UI to tests/Scripts, then down into the
// fixtures. Moving the header to another depth breaks the lookup.
inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "rewards";
}

// A folder of its own for the save store, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "sawrooms-rewards-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

class RewardScene : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    static constexpr glm::vec2 RowStart{40.0f, 230.0f};

    // The order matters: types are registered before MakeHud loads templates from the same
    // content, and the avatar exists before MakeHud injects it.
    RewardScene() {
        // A static that outlives the fixture; it is set here and again in the destructor, so a
        // test that changes the speed of time does not affect the next one.
        World::TimeScale = 1.0f;
        app::RegisterAllTypes(content.types);
        MakeCamera();
        MakeAvatar();
        MakeHud();
        wallet = std::make_shared<Quarnel::CurrencyHolder::CurrencyHolder>();
        player.AddHolders({wallet});
    }
    ~RewardScene() override { World::TimeScale = 1.0f; }

    // Adding a half before the cut rounds to the nearest frame: 0.68 s is 40.8 frames and runs 41.
    // It also keeps a quotient just under a whole number from losing a frame.
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    // A key lying at a world position, as a room holds it.
    PickableKey& MakeKey(const std::string& type, const glm::vec3& position) {
        engine::SceneObject& object = scene.CreateObject("Key " + type);
        object.GetTransform().SetPosition(position);
        PickableKey& key = object.Add<PickableKey>();
        key.type = type;
        return key;
    }

    // The live slots of the row, in row order (ones being destroyed left out).
    std::vector<engine::SceneObject*> Slots() const {
        std::vector<engine::SceneObject*> slots;
        engine::Transform& t = row->Object().GetTransform();
        // A slot being destroyed stays a child until the frame has run, so without this test a key
        // just spent would still be counted.
        for (int i = 0; i < t.ChildCount(); ++i)
            if (!t.ChildAt(i)->Object().IsDestroying()) slots.push_back(&t.ChildAt(i)->Object());
        return slots;
    }
    // Reads the image's enabled flag, not the activation of the object: a reserved slot is hidden
    // by its image. The slot must carry an Image.
    static bool Shown(const engine::SceneObject& slot) {
        return slot.Find<engine::Image>()->Enabled();
    }
    // The flying icons over the HUD.
    // (Chest icons put away between flights are inactive and left out.)
    int IconCount() const { return static_cast<int>(Icons().size()); }
    // The index is not checked and must be below IconCount(). The list is rebuilt on each call, so
    // the same index can mean another icon once one has landed.
    engine::UiRect* Icon(int index) const { return Icons()[static_cast<std::size_t>(index)]; }
    std::vector<engine::UiRect*> Icons() const {
        std::vector<engine::UiRect*> icons;
        engine::Transform& t = animator->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            engine::SceneObject& o = t.ChildAt(i)->Object();
            // Two ways to be out of flight: key icons are destroyed on landing, chest icons are
            // only deactivated and kept.
            if (!o.IsDestroying() && o.IsActivated()) icons.push_back(o.Find<engine::UiRect>());
        }
        return icons;
    }
    // Every icon under the overlay, flying or put away.
    int AllIconCount() const {
        int count = 0;
        engine::Transform& t = animator->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) count += t.ChildAt(i)->Object().IsDestroying() ? 0 : 1;
        return count;
    }

    // Members are built in this order and destroyed in reverse: the log capture comes first so
    // that it covers the building of all the others, and the runner precedes the systems that use
    // its engine.
    engine::LogCapture log;
    engine::HeadlessRunner runner{Frame};
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::UiSystem ui{runner.GetEngine()};
    engine::Content content{FixtureFolder()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    // Declared before the store, so the folder exists when the store opens and is deleted only
    // after the store is gone.
    TempFolder folder;
    engine::KeyValueStore storage{folder.path};
    Quarnel::Player::Player player{storage};
    std::shared_ptr<Quarnel::CurrencyHolder::CurrencyHolder> wallet;

    Abilities::Effects::EffectsFactory effects{{}};
    Abilities::Items::AbilitiesProvider abilityCatalogue;
    // Holds pointers to the two members above, which therefore have to be declared first.
    KorrinImplementation::AbilitiesGameplay::AbilitiesController abilities{&effects, &abilityCatalogue};

    // Filled in by the Make functions below. The scene owns the objects, so a pointer must not be
    // used after a test destroys its object.
    engine::Camera* camera = nullptr;
    PlayerCharacter* avatar = nullptr;
    engine::UiRect* row = nullptr;
    engine::UiRect* coin = nullptr;
    UI::KeyReceiver* receiver = nullptr;
    UI::RewardUiAnimator* animator = nullptr;

private:
    void MakeCamera() {
        engine::SceneObject& object = scene.CreateObject("Camera");
        // The animator finds its camera as the primary one; without such a camera it logs an error
        // and makes no icon.
        object.SetTag(engine::Camera::PrimaryTag);
        object.GetTransform().SetPosition({0.0f, 12.0f, -6.0f});
        object.GetTransform().LookAt({0.0f, 0.0f, 2.0f});
        camera = &object.Add<engine::Camera>();
    }

    void MakeAvatar() {
        engine::SceneObject& object = scene.CreateObject("Avatar");
        avatar = &object.Add<PlayerCharacter>();
        avatar->SetSharedAbilitiesController(&abilities);
    }

    // Both anchors are the same point, so the rect keeps its given size instead of stretching. The
    // pivot is the middle of the left edge, which makes x the left end: the row begins at 40.
    static engine::UiRect& Rect(engine::SceneObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        auto& rect = object.Add<engine::UiRect>();
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot({0.0f, 0.5f});
        rect.SetPosition(position);
        rect.SetSize(size);
        return rect;
    }

    void MakeHud() {
        engine::SceneObject& canvas = scene.CreateObject("MainCanvas");
        canvas.Add<engine::Canvas>();

        engine::SceneObject& rowObject = scene.CreateObject("KeyRow", &canvas.GetTransform());
        row = &Rect(rowObject, {0.0f, 0.0f}, RowStart, {600.0f, 80.0f});
        auto& layout = rowObject.Add<engine::RowLayout>();
        layout.SetSpacing(12.0f);

        engine::SceneObject& coinObject = scene.CreateObject("Coin", &canvas.GetTransform());
        // Anchored to the right edge, so the negative x leads inwards from it.
        coin = &Rect(coinObject, {1.0f, 0.0f}, {-300.0f, 110.0f}, {90.0f, 90.0f});

        engine::SceneObject& hud = scene.CreateObject("Hud", &canvas.GetTransform());
        hud.Add<engine::UiRect>();
        receiver = &hud.Add<UI::KeyReceiver>();
        receiver->keySpriteTemplate = content.assets.Load<engine::Template>("key-slot.json");
        // New slots become children of the row, not of the receiver's own object; Slots() relies
        // on that.
        receiver->keyContainer = row;

        engine::SceneObject& overlay = scene.CreateObject("RewardOverlay", &canvas.GetTransform());
        overlay.Add<engine::UiRect>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // The overlay is already active when the animator is added, so the templates arrive after
        // its creation and no chest icons are made ahead. Tests here can count icons from zero.
        animator = &overlay.Add<UI::RewardUiAnimator>();
        animator->keySpriteTemplate = content.assets.Load<engine::Template>("key-icon.json");
        animator->chestSpriteTemplate = content.assets.Load<engine::Template>("chest-icon.json");
        animator->chestTarget = coin;
        animator->keyTarget = receiver;
        animator->Inject(avatar);
    }
};

}  // namespace reward_testing
