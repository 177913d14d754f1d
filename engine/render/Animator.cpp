/*
 * Stores parameters as id and value pairs, found by scanning from the front.
 */
#include "engine/render/Animator.h"

namespace engine {

void Animator::SetFloat(int id, float value) {
    for (auto& p : parameters)
        if (p.first == id) {
            p.second = value;
            return;
        }
    // Reached only for a new id, so each id is held once.
    parameters.emplace_back(id, value);
}

float Animator::GetFloat(int id) const {
    for (const auto& p : parameters)
        if (p.first == id) return p.second;
    return 0.0f;
}

}  // namespace engine
