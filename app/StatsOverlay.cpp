/*
 * Measures each frame and paints the figures as text over the picture. ReadInput marks the start
 * of the frame's work and handles the key, Draw adds the finished frame to the readout, and
 * PaintOverlay lays out the text. Draw also feeds the readout while the overlay is hidden, so the
 * figures are current when it is shown. The object registers both as a system and as a painter,
 * and the destructor undoes both.
 */
#include "app/StatsOverlay.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/platform/Keys.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {
constexpr float TextPixels = 18.0f;
constexpr float Margin = 8.0f;
constexpr glm::vec4 PlateColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 TextColor{1.0f, 1.0f, 0.55f, 1.0f};

// The steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only differences between two calls mean anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

StatsOverlay::StatsOverlay(engine::Engine& engine, const engine::RenderStats& drawn, engine::UiSystem& ui, bool shown)
    // After the renderer and the interface, so its drawing step sees the whole frame's counts.
    : FrameSystem(engine::FrameSlot::Screen), engine(engine), drawn(drawn), ui(ui), shown(shown) {
    engine.AddSystem(*this);
    engine::Graphics::AddOverlayPainter(*this);
}

StatsOverlay::~StatsOverlay() {
    engine::Graphics::RemoveOverlayPainter(*this);
    engine.RemoveSystem(*this);
}

void StatsOverlay::ReadInput(engine::Engine& e) {
    workStart = Now();
    const auto& keys = e.input.keysPressed;
    if (std::find(keys.begin(), keys.end(), engine::Key::F3) != keys.end()) shown = !shown;
}

void StatsOverlay::Draw(engine::Engine& e) {
    readout.AddFrame(e.clock.realFrameDelta, static_cast<float>(Now() - workStart), drawn);
}

void StatsOverlay::PaintOverlay(engine::ScreenQuads& quads) {
    if (!shown || readout.Text().empty()) return;
    engine::TextFonts& fonts = ui.Fonts();
    const engine::FontStyle style = engine::FontStyle::Bold;
    const int bake = engine::TextFonts::BakeSizeFor(TextPixels);
    // Glyph measures are in ems, so an advance of 0.5 becomes 9 pixels at this size.
    const float scale = TextPixels;  // pixels per em
    const engine::ScreenRect safe = engine::Screen::SafeArea();
    const glm::vec2 origin(safe.x + Margin, safe.y + Margin);
    const float lineHeight = TextPixels * 1.25f;

    // The plate first (its size from the longest line), then the glyphs over it.
    float widest = 0.0f, pen = 0.0f;
    // Counts the newlines plus one: "a\nb" gives 2 lines, which at 22.5 pixels each make 45.
    int lines = 1;
    for (const char c : readout.Text()) {
        if (c == '\n') {
            widest = std::max(widest, pen);
            pen = 0.0f;
            ++lines;
            continue;
        }
        // A plain char may be signed; without the cast a byte above 127 could become a negative
        // character code.
        pen += fonts.Glyph(style, static_cast<unsigned char>(c), bake).advance * scale;
    }
    // The last line has no newline after it, so its width is taken here.
    widest = std::max(widest, pen);
    engine::GlyphAtlas& atlas = fonts.Atlas();
    const glm::vec2 white = atlas.WhiteUv();
    // The plate reaches 4 pixels beyond the text on each side. Both texture corners are the same
    // white point, so it shows as plain colour while sharing the glyphs' texture.
    quads.AddQuad(origin - glm::vec2(Margin * 0.5f),
                  origin + glm::vec2(widest, lineHeight * static_cast<float>(lines)) + glm::vec2(Margin * 0.5f), white,
                  white, PlateColor, atlas.Texture(), true);

    // The cursor runs along the baseline, which lies one ascent below the top of the line.
    glm::vec2 cursor(origin.x, origin.y + fonts.Face(style).Ascent() * scale);
    for (const char c : readout.Text()) {
        if (c == '\n') {
            cursor = {origin.x, cursor.y + lineHeight};
            continue;
        }
        const engine::GlyphInfo& glyph = fonts.Glyph(style, static_cast<unsigned char>(c), bake);
        // A glyph without ink, such as a space, draws nothing but still moves the cursor.
        if (glyph.hasInk)
            quads.AddQuad(cursor + glyph.boxMin * scale, cursor + glyph.boxMax * scale, atlas.ToUv(glyph.atlasMin),
                          atlas.ToUv(glyph.atlasMax), TextColor, atlas.Texture(), true);
        cursor.x += glyph.advance * scale;
    }
    atlas.Sync(ui.Textures());  // glyphs baked just now reach the texture before the overlay is drawn
}

}  // namespace app
