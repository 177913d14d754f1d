#pragma once
// Fades a whole subtree: its alpha multiplies every graphic below it (nested groups multiply
// too), and at 0 the subtree is neither drawn nor touchable.
#include "engine/tween/FadeTarget.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Group : public UiComponent, public FadeTarget {
public:
    Group() : UiComponent(UiKind::Group) {}

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { Change(alpha, value); }

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads it

    float alpha = 1.0f;
};

}  // namespace engine
