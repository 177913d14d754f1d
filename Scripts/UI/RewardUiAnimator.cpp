/*
 * Turns the avatar's counter events and chest openings into icons that cross the screen. A gained
 * key goes through OnCounterChanged to KeyTrigger, which reserves a slot in the key row, flies a
 * fresh icon to it, lights it and destroys the icon. A chest goes through ChestTrigger, which
 * borrows an icon from idleChestIcons and returns it on landing. The tween callbacks hold handles
 * and check them, because the row, the slot, the icon or the overlay may be gone before a flight
 * ends.
 */
#include "Scripts/UI/RewardUiAnimator.h"

#include "Scripts/Audio/GameSound.h"
#include "Scripts/PickableKey.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/UI/KeyGlint.h"
#include "Scripts/UI/KeyReceiver.h"
#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace UI {

namespace {

// A move across the screen of a rectangle's pivot; ends with the rectangle.
engine::Tween ScreenMove(engine::UiRect& rect, glm::vec2 to, float duration) {
    // The start is read when the tween is built, so the icon must already stand at its starting
    // point.
    const glm::vec2 from = rect.ScreenPosition();
    engine::Handle<engine::UiRect> target(&rect);
    return engine::Tweens::FromTo(glm::vec3(from, 0.0f), glm::vec3(to, 0.0f), duration,
                                  [target](const glm::vec3& p) {
                                      if (engine::UiRect* r = target.Get()) r->SetScreenPosition(glm::vec2(p));
                                  })
        .SetOwner(engine::Handle<engine::EngineObject>(&rect));
}

}  // namespace

void RewardUiAnimator::Inject(PlayerCharacter* playerCharacter) {
    // Must run before player is replaced, since it finds the old avatar through that handle.
    // Injecting again therefore moves the subscriptions over, and injecting null just ends them.
    Unsubscribe();
    player = playerCharacter;
    if (!playerCharacter) return;
    counterSubscription = playerCharacter->OnCounterChanged.Subscribe(
        [this](const std::string& cname, int value, engine::EngineObject* dealer) {
            OnCounterChanged(cname, value, dealer);
        },
        this);
    killedSubscription = playerCharacter->OnKilled.Subscribe([this] { OnCounterReset(); }, this);
}

void RewardUiAnimator::OnCounterChanged(const std::string& cname, int value, engine::EngineObject* dealer) {
    if (value == 0) return;
    if (value < 0) {
        // A loss needs no flight: the negative value goes straight to the row, which removes that
        // many of the oldest slots.
        if (KeyReceiver* row = keyTarget.Get()) row->AdjustCounter(cname, value);
        return;
    }
    auto* key = dynamic_cast<PickableKey*>(dealer);
    if (!key) return;  // chests fly by themselves; buttons do not fly
    const glm::vec3 from = key->GetTransform().Position();
    const std::string type = key->Type();
    // One flight and one slot per key, so a pick-up worth 2 sends two icons from the same point.
    for (int i = 0; i < value; ++i) KeyTrigger(from, type);
}

void RewardUiAnimator::OnCounterReset() {
    PlayerCharacter* avatar = player.Get();
    KeyReceiver* row = keyTarget.Get();
    if (!avatar || !row) return;
    // The row is set to what the avatar holds now, which also removes slots whose icons are still
    // in the air.
    row->ResetCounter({{KeyReceiver::GoldenKey, avatar->GetCount(KeyReceiver::GoldenKey)},
                       {KeyReceiver::SilverKey, avatar->GetCount(KeyReceiver::SilverKey)}});
}

namespace {

// Where a world position shows on the overlay, or none (with an error) without a main camera.
bool ScreenPoint(const engine::SceneObject& overlay, const glm::vec3& position, glm::vec2& screen) {
    engine::Camera* camera = engine::Camera::Primary();
    if (!camera) {
        engine::Log::Error("RewardUiAnimator on " + overlay.Name() + ": no main camera to place the icon");
        return false;
    }
    screen = glm::vec2(camera->Project(position));
    return true;
}

}  // namespace

engine::UiRect* RewardUiAnimator::CopyIcon(const engine::AssetRef<engine::Template>& source, const char* field) {
    if (!source) {
        ReportMissing(field);
        return nullptr;
    }
    engine::SceneObject* icon = engine::CreateCopy(
        *source, engine::Placement(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &GetTransform()));
    if (!icon) return nullptr;  // the copy has said why
    auto* rect = icon->Find<engine::UiRect>();
    if (!rect) {
        engine::Log::Error("Icon template " + source->Path() + " has no UiRect at its root");
        engine::Destroy(*icon);
        return nullptr;
    }
    return rect;
}

engine::UiRect* RewardUiAnimator::CreateIcon(const engine::AssetRef<engine::Template>& source, const char* field,
                                             const glm::vec3& emissionPos) {
    if (!source) {
        ReportMissing(field);
        return nullptr;
    }
    glm::vec2 screen;
    // Checked before copying, so a missing camera leaves no stray icon on the overlay.
    if (!ScreenPoint(Object(), emissionPos, screen)) return nullptr;
    engine::UiRect* rect = CopyIcon(source, field);
    if (rect) rect->SetScreenPosition(screen);
    return rect;
}

void RewardUiAnimator::OnCreated() {
    if (!chestSpriteTemplate) return;  // said when a chest opens
    idleChestIcons.reserve(ReadyChestIcons);
    for (int i = 0; i < ReadyChestIcons; ++i) {
        // No screen position is needed yet, so this works before there is a main camera;
        // TakeChestIcon places the icon later.
        engine::UiRect* icon = CopyIcon(chestSpriteTemplate, "chestSpriteTemplate");
        // One failure ends the preparation, as the next copy would use the same template. Chests
        // then get their icons through CreateIcon.
        if (!icon) return;
        KeepChestIcon(*icon);
    }
}

engine::UiRect* RewardUiAnimator::TakeChestIcon(const glm::vec3& emissionPos) {
    // Takes the icon kept last and drops entries whose icon is gone or being destroyed, until a
    // usable one turns up or the list is empty.
    while (!idleChestIcons.empty()) {
        engine::UiRect* icon = idleChestIcons.back().Get();
        idleChestIcons.pop_back();
        if (!icon || icon->Object().IsDestroying()) continue;
        glm::vec2 screen;
        if (!ScreenPoint(Object(), emissionPos, screen)) {
            // Put back, still inactive, so a missing camera does not cost the overlay an icon.
            idleChestIcons.emplace_back(icon);
            return nullptr;
        }
        // The last flight shrank it: back to the template's own size.
        icon->GetTransform().SetLocalScale(chestSpriteTemplate->Root().GetTransform().LocalScale());
        icon->Object().Activate(true);
        icon->SetScreenPosition(screen);
        return icon;
    }
    return CreateIcon(chestSpriteTemplate, "chestSpriteTemplate", emissionPos);
}

void RewardUiAnimator::KeepChestIcon(engine::UiRect& icon) {
    icon.Object().Activate(false);
    // Extra icons made while all the others were flying are kept too, so the list can grow past
    // ReadyChestIcons.
    idleChestIcons.emplace_back(&icon);
}

void RewardUiAnimator::KeyTrigger(const glm::vec3& emissionPos, const std::string& keyType) {
    KeyReceiver* row = keyTarget.Get();
    if (!row) {
        ReportMissing("keyTarget");
        return;
    }
    engine::UiRect* icon = CreateIcon(keySpriteTemplate, "keySpriteTemplate", emissionPos);
    if (!icon) return;
    if (auto* image = icon->Object().Find<engine::Image>()) {
        // Tinting has to come before the glint, which takes the colour it finds as the one to
        // return to.
        KeyReceiver::Tint(*image, keyType);
        KeyGlint::Play(*image, FlightTime);
    }
    // Reserved before the flight, so keys picked up together aim at different places and SlotCount
    // already includes this one. If the slot is removed during the flight, Show does nothing on
    // landing.
    engine::Handle<engine::UiRect> slot = row->MakeSlot(keyType);
    // Without a slot the icon stays where it appeared for the flight time and is then destroyed.
    const glm::vec2 landing = slot ? slot->ScreenPosition() : icon->ScreenPosition();
    engine::Handle<KeyReceiver> receiver(row);
    engine::Handle<engine::SceneObject> iconObject(&icon->Object());
    engine::Tweens::NewSequence()
        .Then(ScreenMove(*icon, landing, FlightTime))
        .ThenCall([receiver, slot] {
            if (KeyReceiver* r = receiver.Get()) {
                r->Show(slot);
                // Played whenever the row still exists, even if the slot itself has been removed.
                GameSound::Play(*r, GameSound::KeyLanded);
            }
        })
        .ThenCall([iconObject] {
            if (engine::SceneObject* o = iconObject.Get()) engine::Destroy(*o);
        });
}

void RewardUiAnimator::ChestTrigger(const glm::vec3& emissionPos) {
    engine::UiRect* target = chestTarget.Get();
    if (!target) {
        ReportMissing("chestTarget");
        return;
    }
    engine::UiRect* icon = TakeChestIcon(emissionPos);
    if (!icon) return;
    engine::Handle<engine::UiRect> iconRect(icon);
    engine::Handle<RewardUiAnimator> self(this);
    // The delay of 0.7 and the shrink of 0.5 seconds add up to the flight's 1.2, so the icon is
    // smallest just as it lands. Changing one of these times means adjusting the others.
    engine::Sequence shrink = engine::Tweens::NewSequence()
                                  .ThenWait(ChestShrinkDelay)
                                  .Then(engine::Tweens::Scale(icon->GetTransform(), epsilonScale, ChestShrinkTime));
    engine::Tweens::NewSequence()
        .Then(ScreenMove(*icon, target->ScreenPosition(), FlightTime))
        .With(shrink)
        .ThenCall([self, iconRect] {
            engine::UiRect* landed = iconRect.Get();
            if (!landed) return;
            // With the overlay gone there is no list to return the icon to, so it is destroyed
            // instead.
            if (RewardUiAnimator* overlay = self.Get())
                overlay->KeepChestIcon(*landed);
            else
                engine::Destroy(landed->Object());
        });
}

void RewardUiAnimator::Unsubscribe() {
    // The avatar may be destroyed before this overlay; then there is nothing left to unsubscribe
    // from.
    if (PlayerCharacter* avatar = player.Get()) {
        avatar->OnCounterChanged.Unsubscribe(counterSubscription);
        avatar->OnKilled.Unsubscribe(killedSubscription);
    }
    counterSubscription = killedSubscription = 0;
}

void RewardUiAnimator::OnDestroyed() { Unsubscribe(); }

}  // namespace UI
