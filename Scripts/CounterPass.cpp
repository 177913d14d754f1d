/*
 * Compares the player's counter with the price and, once it is met, closes the gate's own guard
 * before spending and raising the event.
 */
#include "Scripts/CounterPass.h"

#include "Scripts/PlayerCharacter.h"

void CounterPass::Interact(PlayerCharacter& playerCharacter) {
    if (interacted || playerCharacter.GetCount(type) < minValue) return;
    interacted = true;
    playerCharacter.IncrementCounter(type, -minValue, nullptr);
    onPassed.Invoke();
}
