#pragma once
// A headless game scene in code (avatar with stick, rigid body and collider; fade panel; caption;
// pipeline) over the three test rooms of fixtures/rooms, read through the registered field lists.
// Rooms A and B share the "stone" environment, room C has "moss"; A and C have recording handlers.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Frameworks/Leveling/LevelLoader.h"
#include "Frameworks/Leveling/LevelingTypes.h"
#include "Frameworks/njector/Injector.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/AvatarTypes.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/CharacterMoveController.h"
#include "Scripts/GamePipelineHandler.h"
#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/PipelineTypes.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/RoomsCore/LevelInstancing.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/RoomsCore/RoomTypes.h"
#include "engine/content/Content.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace gametest {

// What the rooms' handlers did, in order; emptied by each fixture.
inline std::vector<std::string>& HandlerJournal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingHandler : public AbstractHandlerComponent {
public:
    std::string label;
    void Handle() override { HandlerJournal().push_back(label); }
};

inline std::filesystem::path FixturesDir() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// The registration the game makes, plus what the rooms of the fixtures need besides.
inline void RegisterFixtureTypes(engine::TypeRegistry& types) {
    types.BeginModule(njector::Injector::GameModule);
    Quarnel::Leveling::RegisterLevelingTypes(types);
    RegisterAvatarTypes(types);  // Trigger and the handler base
    types.Component<engine::BoxCollider>("BoxCollider")
        .Field("center", &engine::BoxCollider::center)
        .Field("isTrigger", &engine::BoxCollider::isTrigger)
        .Field("size", &engine::BoxCollider::size);
    types.Component<RecordingHandler>("test.RecordingHandler")
        .Base<AbstractHandlerComponent>()
        .Field("label", &RecordingHandler::label);
    RegisterRoomTypes(types);
    RegisterPipelineTypes(types);
}

class GameLoopFixture : public ::testing::Test {
protected:
    static constexpr float FadeTime = 0.5f;

    // Without the pipeline the rooms are loaded and driven by the test itself.
    explicit GameLoopFixture(bool withPipeline = true) {
        HandlerJournal().clear();
        engine::Lifecycle& lifecycle = runner.GetEngine().lifecycle;
        lifecycle.BeginBatch();  // fields first, then the creation callbacks, as a scene load does
        MakeAvatar();
        MakeHud();
        if (withPipeline) MakePipeline();
        lifecycle.EndBatch();
        move->Activate(false);  // the scene starts with the avatar still
    }

    // ---- the model the composition root would make ----
    engine::AssetRef<Quarnel::Leveling::Levels> LoadCatalogue() {
        RegisterFixtureTypes(content.types);
        auto loaded = content.assets.Load<Quarnel::Leveling::Levels>("rooms/catalogue.json");
        if (!loaded) throw std::runtime_error("the room fixtures do not load");
        return loaded;
    }

    // ---- the scene ----
    void MakeAvatar() {
        engine::SceneObject& stickObject = scene.CreateObject("Joystick", &canvas.GetTransform());
        stickObject.Add<engine::UiRect>();
        engine::Joystick& stick = stickObject.Add<engine::Joystick>();

        engine::SceneObject& a = scene.CreateObject("Avatar");
        a.SetTag("Player");
        engine::RigidBody& body = a.Add<engine::RigidBody>();
        a.Add<engine::SphereCollider>().radius = 0.4f;
        engine::SceneObject& geometry = scene.CreateObject("Geometry", &a.GetTransform());
        engine::SceneObject& fx = scene.CreateObject("FX", &a.GetTransform());
        engine::SceneObject& splash = scene.CreateObject("Splash", &a.GetTransform());
        CharacterDeathEffect& death = a.Add<CharacterDeathEffect>();
        death.splash = &splash.Add<engine::ParticleEffect>();
        death.pool = &splash.Add<engine::ParticleEffect>();
        move = &a.Add<CharacterMoveController>();
        move->joystick = &stick;
        move->rb = &body;
        avatar = &a.Add<PlayerCharacter>();
        avatar->characterGeometryRoot = &geometry;
        avatar->FXRoot = &fx;
        avatar->deathVFX = &death;
        avatar->moveController = move;
        avatar->SetSharedAbilitiesController(&abilities);
    }

    void MakeHud() {
        engine::SceneObject& panel = scene.CreateObject("Fade", &canvas.GetTransform());
        panel.Add<engine::UiRect>();
        panelGroup = &panel.Add<engine::Group>();
        loadScreen = &panel.Add<InterLevelLoadScreen>();
        loadScreen->canvasGroup = panelGroup;
        loadScreen->fadeTime = FadeTime;

        engine::SceneObject& caption = scene.CreateObject("Level caption", &canvas.GetTransform());
        caption.Add<engine::UiRect>();
        captionGroup = &caption.Add<engine::Group>();
        captionGroup->SetAlpha(0.0f);
        engine::SceneObject& text = scene.CreateObject("Text", &caption.GetTransform());
        text.Add<engine::UiRect>();
        captionText = &text.Add<engine::Label>();
    }

    void MakePipeline() {
        pipeline = &scene.CreateObject("Pipeline").Add<GamePipelineHandler>();
        pipeline->playerCharacter = avatar;
        pipeline->loadScreen = loadScreen;
        pipeline->levelText = captionText;
        pipeline->levelPlaceholder = captionGroup;
        pipeline->Inject(&loader, &progress);
    }

    // ---- driving ----
    Room* CurrentRoom() const { return loader.CurrentLevel(); }
    std::string CurrentRoomName() const {
        return CurrentRoom() ? CurrentRoom()->Object().Name() : std::string("none");
    }
    bool MovementOn() const { return move->Enabled(); }

    // Runs until the room is revealed and the avatar may move; fails the test if it never is.
    void RunUntilPlayable(int maxFrames = 240) {
        ASSERT_TRUE(runner.RunUntil([this] { return MovementOn(); }, maxFrames)) << "never playable";
    }
    // Holds the stick (keyboard axes) at these values.
    void Stick(float horizontal, float vertical) { runner.SetAxes(horizontal, vertical); }

    // The environment objects at the scene root, by name.
    std::vector<std::string> Environments() const {
        std::vector<std::string> names;
        for (engine::SceneObject* root : scene.RootObjects())
            if (root->Find<RoomEnvironmentAsset>() && !root->IsDestroying())
                names.push_back(root->Name());
        return names;
    }

    engine::LogCapture log;
    engine::Content content{FixturesDir()};
    engine::HeadlessRunner runner;
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::UiSystem ui{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    engine::SceneObject& canvas = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = scene.CreateObject("MainCanvas");
        object.Add<engine::Canvas>();
        return object;
    }();

    engine::AssetRef<Quarnel::Leveling::Levels> catalogue = LoadCatalogue();
    Abilities::Effects::EffectsFactory effects{{}};
    Abilities::Items::AbilitiesProvider abilityCatalogue;
    KorrinImplementation::AbilitiesGameplay::AbilitiesController abilities{&effects, &abilityCatalogue};
    Quarnel::Leveling::ProgressHolder progress{0, catalogue->TotalCount(), 1};
    Quarnel::Leveling::LevelLoader<Room> loader{*catalogue, progress, RoomsCore::CopyLevelIntoActiveScene};

    PlayerCharacter* avatar = nullptr;
    CharacterMoveController* move = nullptr;
    engine::Group* panelGroup = nullptr;
    InterLevelLoadScreen* loadScreen = nullptr;
    engine::Group* captionGroup = nullptr;
    engine::Label* captionText = nullptr;
    GamePipelineHandler* pipeline = nullptr;
};

}  // namespace gametest
