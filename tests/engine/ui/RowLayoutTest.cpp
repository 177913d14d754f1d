#include "engine/ui/RowLayout.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// The key row: left edge 40, centre y 230, 80 high; slots 72 × 72, spacing 12.
class KeyRow : public UiFixture {
protected:
    KeyRow() {
        SceneObject& object = MakeRect(canvas, "Keys", {{0, 0}, {0, 0}, {0, 0.5f}, {40, 230}, {600, 80}});
        row = &object.Add<RowLayout>();
        row->SetSpacing(12);
    }

    SceneObject& AddSlot() {
        SceneObject& slot =
            MakeRect(row->Object(), "Slot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72}});
        slot.Add<Image>();
        return slot;
    }
    static float LeftInCanvas(const SceneObject& slot) {
        return slot.Find<UiRect>()->ScreenRect().min.x * 2;
    }

    SceneObject& canvas = MakeCanvas();
    RowLayout* row = nullptr;
};

TEST_F(KeyRow, RebuildPlacesANewChildAtOnce) {
    SceneObject& first = AddSlot();
    SceneObject& second = AddSlot();
    runner.RunFrames(1);
    SceneObject& third = AddSlot();
    // Before any frame: the new slot still sits where its own anchors put it.
    EXPECT_NE(LeftInCanvas(third), 40 + 2 * 84);

    row->Rebuild();
    EXPECT_NEAR(LeftInCanvas(first), 40, 1e-3f);
    EXPECT_NEAR(LeftInCanvas(second), 40 + 84, 1e-3f);
    EXPECT_NEAR(LeftInCanvas(third), 40 + 2 * 84, 1e-3f);
    const Rect2D box = third.Find<UiRect>()->ScreenRect();
    EXPECT_NEAR(box.Center().y * 2, 230, 1e-3f);  // centred across the row
    EXPECT_NEAR(box.Size().y * 2, 72, 1e-3f);
}

TEST_F(KeyRow, HiddenImagesKeepTheirPlaceButInactiveChildrenCloseRanks) {
    SceneObject& first = AddSlot();
    SceneObject& second = AddSlot();
    SceneObject& third = AddSlot();
    second.Find<Image>()->SetEnabled(false);
    runner.RunFrames(1);
    EXPECT_NEAR(LeftInCanvas(third), 40 + 2 * 84, 1e-3f);

    second.Activate(false);
    runner.RunFrames(1);
    EXPECT_NEAR(LeftInCanvas(first), 40, 1e-3f);
    EXPECT_NEAR(LeftInCanvas(third), 40 + 84, 1e-3f);

    Destroy(first);  // a child on its way out no longer counts
    row->Rebuild();
    EXPECT_NEAR(LeftInCanvas(third), 40, 1e-3f);
}

TEST_F(KeyRow, AlignmentAndPaddingAlongTheRow) {
    // The effect icons: right-aligned, the newest at the right end.
    row->SetAlignment(LayoutAlign::End);
    row->SetPadding({10, 0, 20, 0});
    SceneObject& first = AddSlot();
    SceneObject& newest = AddSlot();
    row->Rebuild();
    EXPECT_NEAR(newest.Find<UiRect>()->ScreenRect().max.x * 2, 40 + 600 - 20, 1e-3f);
    EXPECT_NEAR(LeftInCanvas(first), 40 + 600 - 20 - 72 - 12 - 72, 1e-3f);

    row->SetAlignment(LayoutAlign::Center);
    row->Rebuild();
    // Content 156 wide centred in the padded 570.
    EXPECT_NEAR(LeftInCanvas(first), 40 + 10 + (570 - 156) * 0.5f, 1e-3f);
}

TEST_F(KeyRow, AVerticalRowStacksFromTheTop) {
    // The shop's list: rows 900 × 190, spacing 16, from the top.
    row->SetAxis(LayoutAxis::Vertical);
    row->SetSpacing(16);
    UiRect& own = *row->Find<UiRect>();
    own.SetSize({900, 800});
    own.SetPosition({90, 1150});
    own.SetPivot({0, 0});
    SceneObject& a = MakeRect(row->Object(), "LotA", {{}, {}, {0.5f, 0.5f}, {}, {900, 190}});
    SceneObject& b = MakeRect(row->Object(), "LotB", {{}, {}, {0.5f, 0.5f}, {}, {900, 190}});
    row->Rebuild();
    EXPECT_NEAR(a.Find<UiRect>()->ScreenRect().min.y * 2, 1150, 1e-3f);
    EXPECT_NEAR(b.Find<UiRect>()->ScreenRect().min.y * 2, 1150 + 190 + 16, 1e-3f);
    EXPECT_NEAR(b.Find<UiRect>()->ScreenRect().min.x * 2, 90, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
