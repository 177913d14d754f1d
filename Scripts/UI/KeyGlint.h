#pragma once
// A flying key's glint: a few flashes towards white, each with a small swell, spread over its
// flight; the icon ends in its own colour and size.
#include <glm/glm.hpp>

namespace engine {
class Image;
}

namespace UI {

struct KeyGlint {
    static constexpr int Flashes = 3;
    static constexpr float Swell = 0.25f;  // the size added at a flash's peak

    // How strong the glint is (0 to 1) at a share of the flight (0 to 1); 0 at both ends.
    static float StrengthAt(float share);
    // Plays over `duration` scaled seconds on the icon, starting from its current colour.
    static void Play(engine::Image& icon, float duration);
};

}  // namespace UI
