#pragma once
// What a fade needs of an interface group: its alpha. The interface layer's group implements it, so
// the tween package can fade it without knowing that layer.
namespace engine {

class FadeTarget {
public:
    virtual ~FadeTarget() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
