#pragma once
// What the stats overlay reads out: the frame time and the engine's own work in it, averaged over
// a quarter second, and the latest frame's draw calls and instances as the renderer counted them.
// The text changes only when a quarter second is over, so it stays readable and costs nothing in
// between; it is written into a buffer of its own, never allocated.
#include <array>
#include <string_view>

#include "engine/render/RenderStats.h"

namespace engine {

class StatsReadout {
public:
    static constexpr float RefreshSeconds = 0.25f;

    // One frame: its whole real duration, the part of it the engine worked, and what was drawn.
    // True when the text changed.
    bool AddFrame(float frameSeconds, float workSeconds, const RenderStats& stats);

    // One line per figure, "\n" between them; empty until the first quarter second is over.
    std::string_view Text() const { return {text.data(), length}; }
    float FrameMs() const { return frameMs; }
    float WorkMs() const { return workMs; }

private:
    float elapsed = 0.0f, frameSum = 0.0f, workSum = 0.0f;
    int frames = 0;
    float frameMs = 0.0f, workMs = 0.0f;
    std::array<char, 160> text{};
    std::size_t length = 0;
};

}  // namespace engine
