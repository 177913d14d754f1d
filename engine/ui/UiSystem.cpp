/*
 * Runs the interface for a frame: the input step routes pointer events and then feeds the
 * joysticks, and the drawing step refreshes the kept quads. Both take their canvases from
 * Canvases(), which sorts again when the order may have changed and flags that for the next paint.
 * Paint passes two gates before it rebuilds: a cheap test of the change count and frame, then a
 * comparison with the paint record.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
UiSystem* currentSystem = nullptr;
}

UiSystem::UiSystem(Engine& engine, TextureStore* textures, const UiFontFiles& files)
    : FrameSystem(FrameSlot::Interface), engine(engine), textures(textures), previous(currentSystem) {
    fonts.Load(FontStyle::Regular, files.regular);
    fonts.Load(FontStyle::Bold, files.bold);
    fonts.Atlas().Sync(textures);  // now, so Disc() can be handed out before the first frame
    currentSystem = this;
    engine.AddSystem(*this);
}

// Leaves the engine first so no more steps arrive, then clears the back pointers, since canvases
// and joysticks can outlive the interface and must not call into it.
UiSystem::~UiSystem() {
    engine.RemoveSystem(*this);
    router.ReleaseAll();
    for (Canvas* canvas : canvases) canvas->system = nullptr;
    for (Joystick* joystick : joysticks) joystick->system = nullptr;
    if (currentSystem == this) currentSystem = previous;
}

UiSystem* UiSystem::Current() {
    return currentSystem;
}

void UiSystem::SetWorldToClip(const glm::mat4& viewProjection) {
    worldToClip = viewProjection;
    hasWorldToClip = true;
}

void UiSystem::ReadInput(Engine& e) {
    RouteInput(e.input);
}

void UiSystem::Draw(Engine&) {
    if (paintsInDrawStep) Paint();
}

// Fingers go before keys. Each joystick is written on every call, with zero when no key is held or
// it cannot be reached, so releasing a key or covering the joystick lets it spring back. The
// `held` test comes first and spares the reach check on idle frames.
void UiSystem::RouteInput(const Input& input) {
    if (!input.pointerEvents.empty())
        router.Route(input.pointerEvents, Canvases(), screen, scratch, input.multiTouchEnabled);
    const glm::vec2 keys{input.horizontal, input.vertical};
    const bool held = keys != glm::vec2(0.0f);
    for (Joystick* joystick : joysticks)
        joystick->SetKeyboardAxes(
            held && router.Reaches(*joystick, Canvases(), screen, scratch) ? keys : glm::vec2(0.0f));
}

bool UiSystem::SameFrameAsPainted() const {
    if (screen.size != paintedScreen.size || screen.safeArea.min != paintedScreen.safeArea.min ||
        screen.safeArea.max != paintedScreen.safeArea.max || hasWorldToClip != paintedHasWorldToClip)
        return false;
    // A matrix left over after ClearWorldToClip is ignored, as no canvas is drawn with it.
    return !hasWorldToClip || worldToClip == paintedWorldToClip;
}

void UiSystem::Paint() {
    // Must come before the test below, because sorting here may set canvasesChanged.
    const std::span<Canvas* const> shown = Canvases();
    // Every object the latest paint read is watched, so an unmoved count means none of them
    // changed: the quads hold without looking at anything.
    const uint64_t changes = SceneObject::WatchedChanges();
    if (painted && changes == paintedChanges && !canvasesChanged && SameFrameAsPainted()) return;
    ++checks;
    // The count can move without altering the picture. When the record still holds, the quads stay
    // and only the bookkeeping below is renewed, so the next paint can leave early again.
    if (!record.Holds(screen, WorldToClip(), shown)) {
        ++repaints;
        quads.Clear();
        record.Begin(screen, WorldToClip(), shown);
        UiPainter(quads, fonts, record).Paint(shown, screen, WorldToClip(), scratch);
        fonts.Atlas().Sync(textures);  // glyphs baked while painting
    }
    // Read after the paint: a layout that arranged its row while painting moved the count, and
    // what it arranged is what was painted.
    painted = true;
    paintedChanges = SceneObject::WatchedChanges();
    canvasesChanged = false;
    paintedScreen = screen;
    paintedHasWorldToClip = hasWorldToClip;
    paintedWorldToClip = worldToClip;
}

void UiSystem::Paint(ScreenQuads& out) {
    Paint();
    out.Append(quads);
}

std::span<Canvas* const> UiSystem::Canvases() {
    // A sortOrder can change without notice, so the values are compared with those last sorted by.
    // The loop is skipped while the order is dirty, because `ordered` may then still point to a
    // removed canvas.
    if (!orderDirty)
        for (std::size_t i = 0; i < ordered.size(); ++i)
            if (ordered[i]->sortOrder != orderedSorts[i]) orderDirty = true;
    if (orderDirty) {
        ordered = canvases;
        // Equal orders keep the order of enabling: A, B and C with 0, 5 and 0 come out as A, C, B.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
        orderedSorts.clear();
        for (const Canvas* canvas : ordered) orderedSorts.push_back(canvas->sortOrder);
        orderDirty = false;
        // Stays set until a paint clears it, even if the sort was triggered by input routing.
        canvasesChanged = true;
    }
    return ordered;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Also covers a canvas already in this system: it is taken out and put back at the end, so it
    // is never listed twice.
    if (canvas.system) canvas.system->RemoveCanvas(canvas);
    canvas.system = this;
    canvases.push_back(&canvas);
    orderDirty = true;
}

// `ordered` keeps the pointer until the next Canvases() call; marking the order dirty is what
// stops it being read before then.
void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
    canvas.system = nullptr;
    orderDirty = true;
}

// Moves the joystick over from its former system, if any. No order is marked dirty, since
// joysticks are drawn through their canvas, not from this list.
void UiSystem::AddJoystick(Joystick& joystick) {
    if (joystick.system) joystick.system->RemoveJoystick(joystick);
    joystick.system = this;
    joysticks.push_back(&joystick);
}

void UiSystem::RemoveJoystick(Joystick& joystick) {
    std::erase(joysticks, &joystick);
    joystick.system = nullptr;
}

}  // namespace engine
