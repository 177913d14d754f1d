#pragma once
// The game's way to the engine's sounds: one call where an event happens. The names are the
// events' sounds in content/sounds/sounds.json, which picks the file for each; a run without
// sounds (most tests) hears nothing and nothing fails.
#include <string_view>

namespace engine {
class Component;
}

namespace GameSound {

// Room events.
inline constexpr std::string_view Death = "death";
inline constexpr std::string_view Reincarnation = "reincarnation";
inline constexpr std::string_view KeyPicked = "key-picked";
inline constexpr std::string_view KeyLanded = "key-landed";
inline constexpr std::string_view ChestOpen = "chest-open";
inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view GateOpen = "gate-open";
inline constexpr std::string_view DoorOpen = "door-open";
inline constexpr std::string_view ShutterOpen = "shutter-open";
inline constexpr std::string_view FloorButton = "floor-button";
inline constexpr std::string_view WallBreak = "wall-break";
inline constexpr std::string_view CrateBreak = "crate-break";
inline constexpr std::string_view BossHeart = "boss-heart";
inline constexpr std::string_view BossDeath = "boss-death";
inline constexpr std::string_view Volley = "volley";
inline constexpr std::string_view MerchantGreeting = "merchant-greeting";
inline constexpr std::string_view Purchase = "purchase";
inline constexpr std::string_view InterfaceButton = "ui-button";
inline constexpr std::string_view Win = "win";
// The room's loop while its hazards play.
inline constexpr std::string_view Hazards = "saws";

// Every name above: the checker finds each in the sound table.
inline constexpr std::string_view Named[] = {
    Death,    Reincarnation,    KeyPicked,   KeyLanded,       ChestOpen,  Coin,      GateOpen,
    DoorOpen, ShutterOpen,      FloorButton, WallBreak,       CrateBreak, BossHeart, BossDeath,
    Volley,   MerchantGreeting, Purchase,    InterfaceButton, Win,        Hazards};

inline constexpr float HazardsFadeSeconds = 0.4f;
inline constexpr float MusicFadeSeconds = 1.0f;

void Play(const engine::Component& from, std::string_view sound);

// The hazards' loop: faded in at the first move, out at the death or the win.
void StartHazards(const engine::Component& from);
void StopHazards(const engine::Component& from);
// The death's sound, and the hazards fall silent with it.
void AvatarDied(const engine::Component& from);

// The biome's music; the same music again keeps playing where it is.
void PlayMusic(const engine::Component& from, std::string_view music);
void StopMusic(const engine::Component& from, float fadeSeconds);

}  // namespace GameSound
