/*
 * Sums frame and work seconds until a quarter second has gathered, then formats their means into
 * the fixed buffer and starts the sums again.
 */
#include "engine/render/StatsReadout.h"

#include <algorithm>
#include <cstdio>

namespace engine {

bool StatsReadout::AddFrame(float frameSeconds, float workSeconds, const RenderStats& stats) {
    elapsed += frameSeconds;
    frameSum += frameSeconds;
    workSum += workSeconds;
    ++frames;
    if (elapsed < RefreshSeconds) return false;
    frameMs = frameSum / static_cast<float>(frames) * 1000.0f;
    workMs = workSum / static_cast<float>(frames) * 1000.0f;
    const int written = std::snprintf(text.data(), text.size(),
                                      "frame %.1f ms (%.0f fps)\nwork %.1f ms\ndraw calls %d\ninstances %d\nshadow map %d",
                                      frameMs, frameMs > 0.0f ? 1000.0f / frameMs : 0.0f, workMs, stats.DrawCalls(),
                                      stats.instances, stats.shadows ? stats.shadowMapSize : 0);
    // snprintf returns the length the full text would have had, or a negative number on failure;
    // the clamp keeps the length within the 159 characters that fit before the terminator.
    length = static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(text.size()) - 1));
    elapsed = frameSum = workSum = 0.0f;
    frames = 0;
    return true;
}

}  // namespace engine
