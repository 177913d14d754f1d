/*
 * Gives a test a complete, wired avatar to act on. The constructor registers types, loads the
 * catalogue and then builds avatar, HUD and abilities in that order, as later parts take pointers
 * to earlier ones. A test grants an ability by id, which reaches the effect builders through the
 * abilities controller and the factory it was given, then runs frames and inspects the avatar or
 * the icon row. The scene's objects hold the components; the fixture's plain pointers merely refer
 * to them.
 */
#pragma once
// A headless game scene around the avatar: one physics step per frame, tweens, the content of
// tests/Scripts/fixtures/avatar (ability catalogue, effect icon and reincarnation templates), the
// avatar with its move controller, joystick, animator, body, model, effects root and death splash,
// the HUD's effect row, and the abilities controller over the game's two effect builders.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Scripts/Abilities/AbilityTypes.h"
#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Scripts/AvatarTypes.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/CharacterMoveController.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffectBuilder.h"
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffectBuilder.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/World.h"
#include "engine/content/Content.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace avatar_testing {

// Starts from this header's path as the compiler was given it, so fixtures are read from the
// source tree, which must still be there at run time. If that path is relative, the working
// directory matters too.
inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "avatar";
}

// The engine's own components that the fixture templates use, for this test registry only.
inline void RegisterEngineTypesForTests(engine::TypeRegistry& types) {
    // fillAmount is read and written through its accessors, while duration and rate bind straight
    // to members. These must be registered before a template that names them is loaded.
    types.BeginModule("engine-for-tests");
    types.Component<engine::Image>("Image").Field("fillAmount", &engine::Image::FillAmount, &engine::Image::SetFillAmount);
    types.Component<engine::ParticleEffect>("ParticleEffect")
        .Field("duration", &engine::ParticleEffect::duration)
        .Field("rate", &engine::ParticleEffect::rate);
}

// Sets the texture alone; the tests tell icons apart by that id.
inline engine::Sprite IconSprite(engine::TextureId texture) {
    engine::Sprite sprite;
    sprite.texture = texture;
    return sprite;
}

// Member order matters. Physics and tweens take the engine from runner, and scene is a reference
// into it, so runner comes first. Destruction goes the other way: abilities goes before factory
// and catalogue, to which it was given bare pointers.
class AvatarScene : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;  // one physics step per frame
    // The two ids differ so that a test can tell which effect an icon in the row belongs to.
    static constexpr engine::TextureId SpeedIcon = 11;
    static constexpr engine::TextureId ReincarnationIcon = 12;

    AvatarScene() {
        // Static, so a value left by an earlier test would carry over; the destructor restores it
        // too.
        World::TimeScale = 1.0f;
        RegisterEngineTypesForTests(content.types);
        content.types.BeginModule("game");
        RegisterAvatarTypes(content.types);
        RegisterAbilityTypes(content.types);
        // Comes after the registrations, which loading relies on to turn the file into typed
        // objects.
        catalogue = content.assets.Load<Abilities::Items::AbilitiesProvider>("abilities/catalogue.json");
        BuildAvatar();
        BuildHud();
        BuildAbilities();
    }
    ~AvatarScene() override { World::TimeScale = 1.0f; }

    // The id must be one the catalogue holds, as the result is a reference and cannot stand for
    // "not found".
    const Abilities::Items::Ability& AbilityById(const std::string& id) {
        const Abilities::Items::Ability* ability = catalogue->GetElement(id);
        EXPECT_NE(ability, nullptr) << id;
        return *ability;
    }
    // Owns the ability and applies its effect, as a purchase does.
    void Grant(const std::string& id) {
        const Abilities::Items::Ability& ability = AbilityById(id);
        abilities->AddAbility(ability);
        abilities->ApplyEffect(ability);
    }
    // Counts whatever is in the row, including objects a test placed there itself.
    int IconCount() const { return row->GetTransform().ChildCount(); }
    // Rounds to the nearest frame, because a float quotient can fall just under a whole number:
    // 0.4 s gives 20 frames, not 19. Less than half a frame, 0.01 s, runs none.
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds / Frame + 0.5f)); }

    engine::HeadlessRunner runner{Frame};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::Content content{FixtureFolder()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    engine::LogCapture log;
    engine::AssetRef<Abilities::Items::AbilitiesProvider> catalogue;

    engine::SceneObject* avatarObject = nullptr;
    engine::SceneObject* geometry = nullptr;
    engine::SceneObject* fxRoot = nullptr;
    engine::Joystick* joystick = nullptr;
    engine::Animator* animator = nullptr;
    engine::RigidBody* body = nullptr;
    engine::ParticleEffect* splash = nullptr;
    engine::ParticleEffect* pool = nullptr;
    CharacterMoveController* controller = nullptr;
    PlayerCharacter* avatar = nullptr;

    engine::SceneObject* row = nullptr;
    Abilities::Effects::UI::ActiveEffectsView* effectsView = nullptr;
    std::unique_ptr<Abilities::Effects::EffectsFactory> factory;
    std::unique_ptr<KorrinImplementation::AbilitiesGameplay::AbilitiesController> abilities;

private:
    void BuildAvatar() {
        joystick = &scene.CreateObject("Joystick").Add<engine::Joystick>();
        // Built inactive, so that the creation callbacks see the fields as a loaded scene would.
        avatarObject = &scene.CreateObject("Avatar");
        avatarObject->Activate(false);
        avatarObject->SetTag("Player");
        body = &avatarObject->Add<engine::RigidBody>();
        avatarObject->Add<engine::SphereCollider>().radius = 0.4f;
        animator = &avatarObject->Add<engine::Animator>();
        controller = &avatarObject->Add<CharacterMoveController>();
        controller->joystick = joystick;
        controller->animator = animator;
        controller->rb = body;
        avatar = &avatarObject->Add<PlayerCharacter>();
        geometry = &scene.CreateObject("Geometry", &avatarObject->GetTransform());
        fxRoot = &scene.CreateObject("FX", &avatarObject->GetTransform());
        engine::SceneObject& death = scene.CreateObject("Death", &avatarObject->GetTransform());
        auto& deathEffect = death.Add<CharacterDeathEffect>();
        splash = &scene.CreateObject("Splash", &death.GetTransform()).Add<engine::ParticleEffect>();
        pool = &scene.CreateObject("Pool", &death.GetTransform()).Add<engine::ParticleEffect>();
        // Set while the avatar is still inactive; otherwise both death effects would start playing
        // at creation.
        for (engine::ParticleEffect* effect : {splash, pool}) effect->playOnCreated = false;
        deathEffect.splash = splash;
        deathEffect.pool = pool;
        avatar->characterGeometryRoot = geometry;
        avatar->deathVFX = &deathEffect;
        avatar->FXRoot = fxRoot;
        avatar->moveController = controller;
        avatarObject->Activate(true);
    }

    void BuildHud() {
        engine::SceneObject& hud = scene.CreateObject("EffectsView");
        // Kept inactive until its row and template are set, for the same reason as the avatar.
        hud.Activate(false);
        effectsView = &hud.Add<Abilities::Effects::UI::ActiveEffectsView>();
        row = &scene.CreateObject("Row", &hud.GetTransform());
        effectsView->root = &row->GetTransform();
        effectsView->singleEffectViewTemplate = content.assets.Load<engine::Template>("ui/effect-icon.json");
        hud.Activate(true);
    }

    void BuildAbilities() {
        using namespace KorrinImplementation::Effects;
        std::vector<std::unique_ptr<Abilities::Effects::IEffectBuilder>> builders;
        // The builders are given pointers to the controller, avatar and effects view, so
        // BuildAvatar and BuildHud must have run; before that these are null. Icons are passed as
        // functions that make the sprite when called, not as finished sprites.
        builders.push_back(std::make_unique<SpeedUpEffectBuilder>(
            "speedUp10P", controller, 1.21f, effectsView, [] { return IconSprite(SpeedIcon); }));
        builders.push_back(std::make_unique<Reincarnation::ReincarnationEffectBuilder>(
            "reincarnation", avatar, content.assets.Load<engine::Template>("vfx/reincarnation.json"),
            effectsView, [] { return IconSprite(ReincarnationIcon); }));
        factory = std::make_unique<Abilities::Effects::EffectsFactory>(std::move(builders));
        abilities = std::make_unique<KorrinImplementation::AbilitiesGameplay::AbilitiesController>(
            factory.get(), catalogue.Get());
        // Applied before the avatar gets the controller; the empty JSON object carries no entries.
        abilities->ApplyData(Quarnel::Player::Json::object());
        avatar->SetSharedAbilitiesController(abilities.get());
    }
};

}  // namespace avatar_testing
