/*
 * Keeps a list of key slots in step with the icons in a row container. MakeSlot adds a hidden one
 * at the end and Show lights it, either later when a flight lands or at once from AdjustCounter.
 * Removal takes the oldest slot of a type, and ResetCounter turns wanted totals into such
 * additions and removals. Hidden slots count like lit ones.
 */
#include "Scripts/UI/KeyReceiver.h"

#include <algorithm>

#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiRect.h"

namespace UI {

glm::vec4 KeyReceiver::KeyColor(const std::string& keyType, const glm::vec4& templateColor) {
    if (keyType == GoldenKey) return {1.0f, 0.82f, 0.0f, 1.0f};
    if (keyType == SilverKey) return {0x75 / 255.0f, 0x64 / 255.0f, 0xB0 / 255.0f, 1.0f};
    return templateColor;
}

void KeyReceiver::Tint(engine::Image& image, const std::string& keyType) {
    // The image's present colour serves as the template colour, so a key type without its own
    // colour leaves the image as it is.
    image.SetColor(KeyColor(keyType, image.Color()));
}

engine::UiRect* KeyReceiver::MakeSlot(const std::string& keyType) {
    engine::UiRect* container = keyContainer.Get();
    if (!keySpriteTemplate || !container) {
        ReportMissing(container ? "keySpriteTemplate" : "keyContainer");
        return nullptr;
    }
    engine::SceneObject* copy =
        engine::CreateCopy(*keySpriteTemplate, engine::Placement(&container->GetTransform()));
    if (!copy) return nullptr;  // the copy has said why
    // Last child and last list entry together, so the row's order matches the oldest-first order
    // of the list.
    copy->GetTransform().MoveToEnd();
    auto* rect = copy->Find<engine::UiRect>();
    auto* image = copy->Find<engine::Image>();
    if (!rect || !image) {
        engine::Log::Error("Key slot template " + keySpriteTemplate->Path() +
                           " has no UiRect and Image at its root");
        engine::Destroy(*copy);
        return nullptr;
    }
    Tint(*image, keyType);
    // Placed now, so a flight can aim at the slot's final place at once.
    if (auto* layout = container->Object().Find<engine::RowLayout>()) layout->Rebuild();
    image->SetEnabled(false);  // keeps its place in the row
    keys.push_back({copy, keyType});
    return rect;
}

void KeyReceiver::Show(const engine::Handle<engine::UiRect>& slot) {
    engine::UiRect* rect = slot.Get();
    // The handle can still give a slot whose destruction has begun, and that one must stay dark.
    if (!rect || rect->Object().IsDestroying()) return;
    if (auto* image = rect->Object().Find<engine::Image>()) image->SetEnabled(true);
}

void KeyReceiver::AdjustCounter(const std::string& type, int value) {
    if (value > 0) {
        // A failed MakeSlot gives null, which Show ignores, so an incomplete set-up adds nothing.
        for (int i = 0; i < value; ++i) Show(MakeSlot(type));
    } else if (value < 0) {
        RemoveOldest(type, -value);
    }
}

void KeyReceiver::ResetCounter(const std::map<std::string, int>& counts) {
    // With 3 slots and a wanted count of 1 the difference is -2, so the two oldest go; with none
    // and a count of 2, two lit slots are added.
    for (const auto& [type, count] : counts) AdjustCounter(type, count - SlotCount(type));
}

int KeyReceiver::SlotCount(const std::string& type) const {
    return static_cast<int>(std::count_if(keys.begin(), keys.end(), [&](const Slot& s) { return s.type == type; }));
}

void KeyReceiver::RemoveOldest(const std::string& type, int count) {
    for (int i = 0; i < count; ++i) {
        auto oldest = std::find_if(keys.begin(), keys.end(), [&](const Slot& s) { return s.type == type; });
        // Asking for more than the row holds simply empties it of that type.
        if (oldest == keys.end()) return;
        if (engine::SceneObject* object = oldest->slot.Get()) engine::Destroy(*object);
        keys.erase(oldest);
    }
}

}  // namespace UI
