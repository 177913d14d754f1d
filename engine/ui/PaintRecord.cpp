#include "engine/ui/PaintRecord.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
// An object's or component's identity and switches in one word (the generation never reaches
// the top bits in practice; a collision there would only cost a repaint).
uint64_t Stamp(ObjectId id, unsigned flags) {
    return (static_cast<uint64_t>(id.generation) << 32 | id.index) ^ (static_cast<uint64_t>(flags) << 60);
}
}  // namespace

bool PaintRecord::Holds(const ScreenMetrics& screen, const glm::mat4* worldToClip,
                        std::span<Canvas* const> canvases) {
    if (!valid) return false;
    // The same values again, compared where they were written; the first difference ends it.
    key.BeginCheck();
    WriteFrame(key, screen, worldToClip, canvases);
    if (!key.SoFarSame()) return false;
    for (const Node& node : nodes) {
        // Gone (or its slot reused): nothing recorded about it may be read.
        if (ObjectTable::Resolve(node.id) != static_cast<const EngineObject*>(node.object)) return false;
        WriteNode(key, *node.object, node.parts);
        if (!key.SoFarSame()) return false;
    }
    return key.Matches();
}

void PaintRecord::Begin(const ScreenMetrics& screen, const glm::mat4* worldToClip,
                        std::span<Canvas* const> canvases) {
    nodes.clear();
    key.Clear();
    WriteFrame(key, screen, worldToClip, canvases);
    valid = true;
}

void PaintRecord::Add(const SceneObject& object, const UiParts& parts) {
    object.Watch();  // from now on its changes move the count the interface checks first
    nodes.push_back({&object, object.Id(), parts});
    WriteNode(key, object, parts);
}

void PaintRecord::WriteFrame(PaintKey& out, const ScreenMetrics& screen, const glm::mat4* worldToClip,
                             std::span<Canvas* const> canvases) {
    out.Add(screen.size);
    out.Add(screen.safeArea.min);
    out.Add(screen.safeArea.max);
    out.Add(worldToClip != nullptr);
    if (worldToClip) out.Add(*worldToClip);
    out.Add(canvases.size());
    for (const Canvas* canvas : canvases) out.Add(canvas);
}

void PaintRecord::WriteNode(PaintKey& out, const SceneObject& object, const UiParts& parts) {
    // What the object holds: components and children, each with its switches.
    const Transform& transform = object.GetTransform();
    out.Add(static_cast<uint32_t>(object.Components().size()) | static_cast<uint64_t>(transform.ChildCount()) << 32);
    for (const auto& component : object.Components()) out.Add(Stamp(component->Id(), component->IsLive() ? 1u : 0u));
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.ChildAt(i)->Object();
        out.Add(Stamp(child.Id(), (child.IsLive() ? 1u : 0u) | (child.IsActivated() ? 2u : 0u) |
                                      (child.IsDestroying() ? 4u : 0u)));
    }
    // Where it goes.
    if (const UiRect* r = parts.rect) {
        out.Add(r->AnchorMin());
        out.Add(r->AnchorMax());
        out.Add(r->Pivot());
        out.Add(r->Position());
        out.Add(r->Size());
        out.Add(transform.LocalScale());
        out.Add(transform.LocalRotation());
    }
    if (const Button* button = parts.button) {
        out.Add(button->IsPressed());
        out.Add(button->PressedScale());
    }
    if (const Canvas* canvas = parts.canvas) {
        out.Add(canvas->Mode());
        out.Add(canvas->Scaling());
        out.Add(canvas->ReferenceResolution());
        out.Add(canvas->MatchHeight());
        out.Add(canvas->PixelScale());
        out.Add(canvas->WorldUnit());
        if (canvas->Mode() == CanvasMode::World) out.Add(transform.LocalToWorld());
    }
    if (const Group* group = parts.group) out.Add(group->Alpha());
    if (const RowLayout* layout = parts.layout) {
        out.Add(layout->Axis());
        out.Add(layout->Alignment());
        out.Add(layout->Spacing());
        out.Add(layout->GetPadding().left);
        out.Add(layout->GetPadding().top);
        out.Add(layout->GetPadding().right);
        out.Add(layout->GetPadding().bottom);
    }
    if (const GradientHighlight* gradient = parts.gradient) {
        out.Add(gradient->ColorFrom());
        out.Add(gradient->ColorTo());
        out.Add(gradient->Direction());
    }
    // What it draws.
    for (int i = 0; i < parts.graphicCount; ++i) parts.graphics[static_cast<std::size_t>(i)]->WriteKey(out);
}

}  // namespace engine
