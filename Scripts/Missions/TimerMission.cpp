#include "Scripts/Missions/TimerMission.h"

#include <charconv>

#include "Scripts/World.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"

namespace Missions {

void TimerMission::OnCreated() {
    ShowLabel(seconds);
}

void TimerMission::StartMission() {
    StopRoutine(counterRoutine);
    timeLeft = seconds;
    counterRoutine = StartRoutine(Counter());
}

engine::Routine TimerMission::Counter() {
    while (timeLeft > 0.0f) {
        timeLeft -= GetEngine().clock.frameDelta * World::TimeScale;
        ShowLabel(timeLeft);
        co_await engine::NextFrame();
    }
    timeLeft = 0.0f;
    ShowLabel(0.0f);
    CallCompleteEvent();
}

std::string TimerMission::FormatTime(float val) {
    // The last step can take the time just below zero: that frame shows "0.0", never "-0.0".
    if (!(val > 0.0f)) val = 0.0f;
    char text[32];
    // Locale-independent, unlike printf and streams.
    const auto result = std::to_chars(text, text + sizeof text, val, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

std::string TimerMission::BuildLabel(float val) const {
    return "stay alive<color=white>\n" + FormatTime(val) + "\n</color><size=28>sec";
}

void TimerMission::ShowLabel(float val) {
    if (engine::Label* text = label.Get())
        text->SetText(BuildLabel(val));
    else
        ReportMissing("label");
}

}  // namespace Missions
