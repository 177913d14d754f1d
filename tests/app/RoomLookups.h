#pragma once
// What the room tests look up in a running game: the room in play, the avatar, the merchant's shop
// window, a blade's kill volume, the hearts of a boss fight.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Group.h"

namespace replay_testing {

constexpr float AvatarRadius = 0.35f;

inline engine::SceneObject* Avatar(engine::Engine& engine) {
    return engine.scenes.FindObject("Avatar");
}

inline Room* CurrentRoom(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes.ActiveScene();
    if (!scene) return nullptr;
    for (engine::SceneObject* root : scene->RootObjects())
        if (Room* room = root->Find<Room>(); room && !root->IsDestroying()) return room;
    return nullptr;
}

// The first T anywhere in the active scene, inactive objects included.
template <class T>
T* FindInActiveScene(engine::Engine& engine) {
    if (engine::Scene* scene = engine.scenes.ActiveScene())
        for (engine::SceneObject* root : scene->RootObjects())
            if (T* found = root->FindBelow<T>(true)) return found;
    return nullptr;
}

// The boss hearts the avatar holds.
inline int HeartsHeld(engine::Engine& engine) {
    engine::SceneObject* avatar = Avatar(engine);
    const PlayerCharacter* character = avatar ? avatar->Find<PlayerCharacter>() : nullptr;
    return character ? character->GetCount("boss_heart") : 0;
}

// The nearest heart on show in the room, if any (the first of equals).
inline std::optional<glm::vec2> NearestHeart(Room& room, glm::vec2 p) {
    std::optional<glm::vec2> nearest;
    float best = 1e9f;
    for (const Saw::BossHeartSphere* heart : room.Object().FindAllBelow<Saw::BossHeartSphere>()) {
        if (heart->Object().IsDestroying()) continue;
        const glm::vec3 h = heart->GetTransform().Position();
        if (const float d = glm::length(glm::vec2(h.x, h.z) - p); d < best) {
            best = d;
            nearest = glm::vec2(h.x, h.z);
        }
    }
    return nearest;
}

// The radius of a blade's kill volume (its first trigger sphere) as it stands, so a swelling
// targeting saw grows with it; 0 for a saw without one (the Evil Cube's body locks its ring instead).
inline float KillRadius(const Saw::ASaw& saw) {
    for (const engine::SphereCollider* sphere : saw.Object().FindAll<engine::SphereCollider>())
        if (sphere->isTrigger) return sphere->radius * saw.GetTransform().WorldScale().x;
    return 0.0f;
}

// ---- the merchant's shop window (reference canvas points) ----

inline const glm::vec2 BuyFirstRow{825.0f, 1245.0f};  // the first row's BUY
// The second row's BUY: rows of merchant/lot-row.json are 190 high, 16 apart in the window's range.
inline const glm::vec2 BuySecondRow = BuyFirstRow + glm::vec2(0.0f, 190.0f + 16.0f);
inline const glm::vec2 CloseShop{985.0f, 1065.0f};

inline engine::Group* ShopWindow(engine::Engine& engine) {
    Room* room = CurrentRoom(engine);
    engine::Transform* window =
        room ? room->Object().GetTransform().Find("Merchant/ShopCanvas/Window") : nullptr;
    return window ? window->Object().Find<engine::Group>() : nullptr;
}

// Faded fully in: the rows take taps.
inline bool ShopIsOpen(engine::Engine& engine) {
    engine::Group* window = ShopWindow(engine);
    return window && window->Object().IsActivated() && window->Alpha() == 1.0f;
}

inline bool ExitOpen(engine::Engine& engine) {
    Room* room = CurrentRoom(engine);
    const engine::Transform* end = room ? room->Object().GetTransform().Find("EndTrigger") : nullptr;
    return end && end->Object().IsActivated();
}

}  // namespace replay_testing
