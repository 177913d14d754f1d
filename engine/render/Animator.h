#pragma once
// Float parameters that drive an object's motion (a walk cycle, a blend). Parameters are addressed
// by an id computed once from their name: static const int Speed = Animator::ParameterId("Speed").
// A parameter that was never set reads 0.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/NameId.h"

namespace engine {

class Animator : public Component {
public:
    static constexpr int ParameterId(std::string_view name) { return NameToId(name); }

    float speed = 1.0f;  // playback rate of everything the animator drives

    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(ParameterId(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(ParameterId(name)); }

private:
    std::vector<std::pair<int, float>> parameters;  // a handful at most: a scan beats a map
};

}  // namespace engine
