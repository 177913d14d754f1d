#pragma once
// Everything the avatar touches reacts through this: saws kill, keys count, gates open, ...
class PlayerCharacter;

namespace Interactor {

class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual void Interact(PlayerCharacter& playerCharacter) = 0;
};

}  // namespace Interactor
