#pragma once
// The HUD's row of key icons: one slot per key the avatar holds, tinted by key type. A slot is made
// hidden (already in its place in the row) and lit up when its flying icon lands.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace UI {

class KeyReceiver : public engine::Component {
public:
    static constexpr const char* GoldenKey = "golden_key";
    static constexpr const char* SilverKey = "silver_key";

    // One slot: a UiRect with an Image at the template's root.
    engine::AssetRef<engine::Template> keySpriteTemplate;
    // Holds the slots; its RowLayout arranges them in child order.
    engine::Handle<engine::UiRect> keyContainer;

    struct Slot {
        engine::Handle<engine::SceneObject> slot;
        std::string type;
    };
    // Every slot, shown or not yet, oldest first.
    std::vector<Slot> keys;

    // The new, still hidden slot at the end of the row; none (with an error) if the set-up is
    // incomplete.
    engine::UiRect* MakeSlot(const std::string& keyType);
    // Lights a slot up, unless it has been removed meanwhile.
    void Show(const engine::Handle<engine::UiRect>& slot);
    // Makes the row hold exactly `counts[type]` slots of every type listed; others stay.
    void ResetCounter(const std::map<std::string, int>& counts);
    // Adds `value` shown slots of `type` (no flight), or removes the -`value` oldest of them.
    void AdjustCounter(const std::string& type, int value);

    // The slots of a type, shown or not.
    int SlotCount(const std::string& type) const;

    // The key colours: golden and silver keys have their own, any other keeps `templateColor`.
    static glm::vec4 KeyColor(const std::string& keyType, const glm::vec4& templateColor);
    static void Tint(engine::Image& image, const std::string& keyType);

private:
    void RemoveOldest(const std::string& type, int count);
};

}  // namespace UI
