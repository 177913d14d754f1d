#pragma once
// A run-time change to the game while applied (faster running, an absorbed death); never saved.
namespace Abilities::Effects {

class Effect {
public:
    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect() = default;

    // False: not applied again while this very object is applied. Every effect of the game stacks.
    virtual bool Stacks() const { return true; }
    virtual void Apply() = 0;
    // Undoes exactly what Apply did.
    virtual void Remove() = 0;
};

}  // namespace Abilities::Effects
