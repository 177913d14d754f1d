#pragma once
// Whatever the speed-up effect makes faster: one read-write running speed.
namespace KorrinImplementation::Effects {

class ISpeedUpAffectable {
public:
    virtual ~ISpeedUpAffectable() = default;

    // World units per second.
    virtual float CurrentSpeed() const = 0;
    virtual void SetCurrentSpeed(float value) = 0;
};

}  // namespace KorrinImplementation::Effects
