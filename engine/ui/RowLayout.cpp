#include "engine/ui/RowLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

void RowLayout::Rebuild() {
    const UiRect* own = Find<UiRect>();
    if (!own) return;
    std::vector<UiRect*> children;
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        SceneObject& child = transform.ChildAt(i)->Object();
        if (!child.IsActivated() || child.IsDestroying()) continue;
        if (UiRect* rect = child.Find<UiRect>()) children.push_back(rect);
    }
    Arrange(own->ResolvedSize(), children);
}

void RowLayout::Arrange(glm::vec2 ownSize, std::span<UiRect* const> children) {
    if (children.empty()) return;
    const int along = axis == LayoutAxis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const glm::vec2 startPad{padding.left, padding.top}, endPad{padding.right, padding.bottom};

    float content = spacing * static_cast<float>(children.size() - 1);
    for (const UiRect* rect : children) content += rect->Size()[along];

    const float room = ownSize[along] - startPad[along] - endPad[along];
    float cursor = startPad[along];
    if (alignment == LayoutAlign::Center) cursor += (room - content) * 0.5f;
    if (alignment == LayoutAlign::End) cursor += room - content;
    // The middle of the padded cross span, from the row's top or left edge.
    const float middle = startPad[across] + (ownSize[across] - startPad[across] - endPad[across]) * 0.5f;

    // Children are anchored at the row's top-left corner, so `position` is measured from there.
    for (UiRect* rect : children) {
        const glm::vec2 size = rect->Size(), pivot = rect->Pivot();
        glm::vec2 position;
        position[along] = cursor + pivot[along] * size[along];
        position[across] = middle + (pivot[across] - 0.5f) * size[across];
        // Through the setters: a row that comes out as it was changes nothing.
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect->SetPosition(position);
        cursor += size[along] + spacing;
    }
}

}  // namespace engine
