/*
 * Drives an icon's colour and scale from one tween over the flight, with StrengthAt shaping the
 * flashes. The starting colour and size are captured once, and strength 0 at the end brings both
 * back.
 */
#include "Scripts/UI/KeyGlint.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace UI {

float KeyGlint::StrengthAt(float share) {
    if (share <= 0.0f || share >= 1.0f) return 0.0f;
    // Three half waves: peaks at shares 1/6, 1/2 and 5/6, zero at 1/3 and 2/3. At 0.25 the wave is
    // about 0.71, its square 0.5 and the result 0.25.
    const float wave = std::sin(glm::pi<float>() * static_cast<float>(Flashes) * share);
    // Squared twice: short sharp flashes with calm between them.
    const float flash = wave * wave;
    return flash * flash;
}

void KeyGlint::Play(engine::Image& icon, float duration) {
    const glm::vec4 base = icon.Color();
    const glm::vec3 size = icon.GetTransform().LocalScale();
    engine::Handle<engine::Image> target(&icon);
    engine::Tweens::FromTo(0.0f, 1.0f, duration, [target, base, size](float share) {
        engine::Image* image = target.Get();
        if (!image) return;
        const float strength = StrengthAt(share);
        // Even at a peak a fifth of the icon's own colour remains, and its alpha is untouched.
        image->SetColor(glm::vec4(glm::mix(glm::vec3(base), glm::vec3(1.0f), 0.8f * strength), base.a));
        image->GetTransform().SetLocalScale(size * (1.0f + Swell * strength));
    })
        .Easing(engine::Ease::Linear)
        .SetOwner(&icon);
}

}  // namespace UI
