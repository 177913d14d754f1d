/*
 * Checks that the UI keeps the quads of an unchanged frame and paints again after a change, with
 * the same result as painting from nothing. The fixture builds a small panel and runs it until it
 * is settled; tests then watch the repaint counter and compare copies of the vertex list.
 */
#include "engine/ui/PaintRecord.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::testing {
namespace {

class RetainedPaint : public UiFixture {
protected:
    RetainedPaint() {
        SceneObject& canvas = MakeCanvas();
        panel = &MakeBox(canvas, "Panel", {100, 100}, {600, 400});
        group = &panel->Add<Group>();
        plate = &panel->Add<Image>();
        SceneObject& text = MakeBox(*panel, "Text", {20, 20}, {500, 100});
        label = &text.Add<Label>();
        label->SetText("Level 3");
        spare = &MakeBox(*panel, "Spare", {20, 200}, {100, 100});
        Image& bar = spare->Add<Image>();
        bar.SetColor({0, 1, 0, 1});
        // Gives the fill amount case below something to cut.
        bar.SetFillMethod(FillMethod::Horizontal);
        // Starts switched off so that a later case can switch it on.
        spare->Activate(false);
        // Gets the first paint out of the way, so that tests count only their own repaints.
        runner.RunFrames(2);
    }

    SceneObject* panel = nullptr;
    SceneObject* spare = nullptr;
    Group* group = nullptr;
    Image* plate = nullptr;
    Label* label = nullptr;
};

TEST_F(RetainedPaint, AFrameWhereNothingChangedKeepsItsQuadsWithoutPainting) {
    const long long repaints = ui.Repaints();
    // A copy, because later frames write to the same list.
    const std::vector<ScreenVertex> before = ui.Quads().vertices;
    ASSERT_FALSE(before.empty());
    runner.RunFrames(3);
    EXPECT_EQ(ui.Repaints(), repaints);
    EXPECT_TRUE(Same(ui.Quads().vertices, before));
}

TEST_F(RetainedPaint, EachKindOfChangePaintsAgainAndMatchesAFreshPaint) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases build on each other and their order matters: the spare object is switched on
    // before its fill changes, and destroyed only after that.
    const std::vector<Case> cases = {
        {"a new text", [&] { label->SetText("Level 40"); }},
        {"a colour", [&] { plate->SetColor({0.2f, 0.3f, 0.4f, 1.0f}); }},
        {"a group alpha", [&] { group->SetAlpha(0.5f); }},
        {"a moved rectangle", [&] { panel->Find<UiRect>()->SetPosition(panel->Find<UiRect>()->Position() + glm::vec2(30, 10)); }},
        {"a scale", [&] { label->GetTransform().SetLocalScale({1.2f, 1.2f, 1.0f}); }},
        {"an object switched on", [&] { spare->Activate(true); }},
        {"a graphic switched off", [&] { plate->SetEnabled(false); }},
        {"a fill amount", [&] { spare->Find<Image>()->SetFillAmount(0.5f); }},
        {"an object destroyed", [&] { Destroy(*spare); }},
        {"a child added", [&] { MakeBox(*panel, "New", {300, 300}, {50, 50}).Add<Image>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenVertex> before = ui.Quads().vertices;
        const long long repaints = ui.Repaints();
        c.change();
        runner.RunFrames(1);
        EXPECT_GT(ui.Repaints(), repaints);
        // Copied before FreshQuads paints everything again.
        const std::vector<ScreenVertex> retained = ui.Quads().vertices;
        EXPECT_TRUE(Same(retained, FreshQuads()));
        // Guards against a change that repaints but shows nothing, which would make the comparison
        // above prove little.
        EXPECT_FALSE(Same(retained, before));
        // Lets the panel settle again before the next case takes its counts.
        runner.RunFrames(1);
    }
}

}  // namespace
}  // namespace engine::testing
