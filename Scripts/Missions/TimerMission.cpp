#include "Scripts/Missions/TimerMission.h"

#include <algorithm>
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

namespace {

constexpr std::string_view LabelStart = "stay alive<color=white>\n";
constexpr std::string_view LabelEnd = "\n</color><size=28>sec";

// Writes `val` at `out` and returns the end; `out` has room for any float (39 digits at most).
char* WriteTime(char* out, float val) {
    // The last step can take the time just below zero: that frame shows "0.0", never "-0.0".
    if (!(val > 0.0f)) val = 0.0f;
    // Locale-independent, unlike printf and streams.
    return std::to_chars(out, out + 48, val, std::chars_format::fixed, 1).ptr;
}

}  // namespace

std::string TimerMission::FormatTime(float val) {
    char text[48];
    return std::string(text, WriteTime(text, val));
}

std::string_view TimerMission::WriteLabel(float val, LabelBuffer& out) {
    char* end = std::copy(LabelStart.begin(), LabelStart.end(), out.data());
    end = WriteTime(end, val);
    end = std::copy(LabelEnd.begin(), LabelEnd.end(), end);
    return {out.data(), static_cast<std::size_t>(end - out.data())};
}

std::string TimerMission::BuildLabel(float val) const {
    LabelBuffer text;
    return std::string(WriteLabel(val, text));
}

void TimerMission::ShowLabel(float val) {
    engine::Label* text = label.Get();
    if (!text) {
        ReportMissing("label");
        return;
    }
    // Formatted in place every frame, handed on only when the tenths shown change: the count-down
    // allocates nothing while it runs.
    LabelBuffer buffer;
    const std::string_view shown = WriteLabel(val, buffer);
    if (text->Text() != shown) text->CopyText(shown);
}

}  // namespace Missions
