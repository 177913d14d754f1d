#pragma once
// What a room reports when it ends; copied by value.
struct RoomCompleteResult {
    // True when the room was finished through its end trigger, false when the avatar died.
    bool Win = false;
    // The room's isStandaloneLevel, carried along.
    bool IsStandalone = true;

    bool operator==(const RoomCompleteResult&) const = default;
};
