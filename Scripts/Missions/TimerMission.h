#pragma once
// "stay alive / 12.3 / sec": counts `seconds` down in world time (frozen while the avatar is dead,
// and with the game paused) and completes one frame after the time left reaches zero.
#include <array>
#include <string>
#include <string_view>

#include "Scripts/Missions/BaseMission.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Label;
}

namespace Missions {

class TimerMission : public BaseMission {
public:
    // One digit after the decimal point, which is always "." whatever the device's language: the
    // same replay must show the same label everywhere.
    static constexpr const char* TimeFormat = "F1";

    float seconds = 0.0f;
    engine::Handle<engine::Label> label;
    float timeLeft = 0.0f;
    engine::RoutineHandle counterRoutine;

    // Restarts the countdown from `seconds`; a countdown of 0 completes inside this call.
    void StartMission() override;
    std::string BuildLabel(float val) const;
    // `val` with one decimal and "." as the separator; below zero shows as zero.
    static std::string FormatTime(float val);

    void OnCreated() override;

private:
    // The label's two fixed parts and the longest time a float can print.
    using LabelBuffer = std::array<char, 96>;
    static std::string_view WriteLabel(float val, LabelBuffer& out);

    engine::Routine Counter();
    void ShowLabel(float val);
};

}  // namespace Missions
