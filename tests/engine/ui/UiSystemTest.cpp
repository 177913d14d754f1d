#include "engine/ui/UiSystem.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RowLayout.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {
namespace {

// A panel with a label, a plate, a hidden spare, a row of two chips and a pressable button, all
// painted once; each test changes one thing and looks at the next paint.
class PaintSkip : public UiFixture {
protected:
    PaintSkip() {
        canvasObject = &MakeCanvas();
        canvas = canvasObject->Find<Canvas>();
        panel = &MakeBox(*canvasObject, "Panel", {100, 100}, {600, 800});
        group = &panel->Add<Group>();
        plate = &panel->Add<Image>();
        SceneObject& text = MakeBox(*panel, "Text", {20, 20}, {500, 100});
        label = &text.Add<Label>();
        label->SetText("Level 3");
        spare = &MakeBox(*panel, "Spare", {20, 200}, {100, 100});
        spare->Add<Image>().SetColor({0, 1, 0, 1});
        spare->Activate(false);
        row = &MakeBox(*panel, "Row", {20, 400}, {500, 100});
        layout = &row->Add<RowLayout>();
        first = &MakeBox(*row, "First", {0, 0}, {80, 80});
        first->Add<Image>().SetColor({1, 0, 0, 1});
        second = &MakeBox(*row, "Second", {0, 0}, {80, 80});
        second->Add<Image>().SetColor({0, 0, 1, 1});
        SceneObject& press = MakeBox(*panel, "Press", {20, 600}, {200, 100});
        button = &press.Add<Button>();
        button->SetPressedScale(0.8f);
        press.Add<Image>();
        outside = &scene.CreateObject("Crate");  // a room object no canvas shows
        runner.RunFrames(2);
    }

    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* spare = nullptr;
    SceneObject* row = nullptr;
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
    SceneObject* outside = nullptr;
    Group* group = nullptr;
    Image* plate = nullptr;
    Label* label = nullptr;
    RowLayout* layout = nullptr;
    Button* button = nullptr;
};

TEST_F(PaintSkip, AFrameWhereNothingChangedDoesNotEvenCompare) {
    const long long checks = ui.Checks();
    const long long repaints = ui.Repaints();
    runner.RunFrames(3);
    EXPECT_EQ(ui.Checks(), checks);
    EXPECT_EQ(ui.Repaints(), repaints);
}

TEST_F(PaintSkip, WritesThatChangeNothingShownDoNotMakeTheNextPaintLook) {
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"the same text", [&] { label->SetText("Level 3"); }},
        {"the same text copied in place", [&] { label->CopyText("Level 3"); }},
        {"the same colour", [&] { plate->SetColor(plate->Color()); }},
        {"the same alpha", [&] { group->SetAlpha(1.0f); }},
        {"the same size", [&] { panel->Find<UiRect>()->SetSize({600, 800}); }},
        {"the same activation", [&] { panel->Activate(true); }},
        {"a room object moved", [&] { outside->GetTransform().SetPosition({1, 2, 3}); }},
        {"a room object switched off", [&] { outside->Activate(false); }},
        {"a value on an object no paint has entered", [&] { spare->Find<Image>()->SetColor({1, 1, 0, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long long checks = ui.Checks();
        c.write();
        runner.RunFrames(1);
        EXPECT_EQ(ui.Checks(), checks);
    }
}

TEST_F(PaintSkip, EveryKindOfChangeIsPaintedAndMatchesAFreshPaint) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // In this order: each case starts from the scene the ones before it left.
    const std::vector<Case> cases = {
        {"a button pressed", [&] { Touch(0, PointerPhase::Down, {110, 375}); }},
        {"a text", [&] { label->SetText("Level 40"); }},
        {"a text copied in place", [&] { label->CopyText("Level 41"); }},
        {"a label colour", [&] { label->SetColor({1, 0, 0, 1}); }},
        {"a font size", [&] { label->SetFontSize(48.0f); }},
        {"an image colour", [&] { plate->SetColor({0.2f, 0.3f, 0.4f, 1.0f}); }},
        {"an alpha", [&] { group->SetAlpha(0.5f); }},
        {"a sprite", [&] { plate->SetSprite(ui.Disc()); }},
        {"a fill", [&] { plate->SetFillMethod(FillMethod::Vertical); plate->SetFillAmount(0.3f); }},
        {"a rectangle size", [&] { panel->Find<UiRect>()->SetSize({500, 700}); }},
        {"a rectangle position", [&] { panel->Find<UiRect>()->SetPosition({140, 120}); }},
        {"anchors", [&] { panel->Find<UiRect>()->SetAnchors({0.1f, 0.1f}, {0.1f, 0.1f}); }},
        {"a pivot", [&] { panel->Find<UiRect>()->SetPivot({0.5f, 0.5f}); }},
        {"an object switched on", [&] { spare->Activate(true); }},
        {"a graphic switched off", [&] { plate->SetEnabled(false); }},
        {"a component added", [&] { row->Add<Image>().SetColor({1, 1, 1, 0.5f}); }},
        {"a sibling order", [&] { first->GetTransform().MoveToEnd(); }},
        {"a layout spacing", [&] { layout->SetSpacing(40.0f); }},
        {"a layout child resized", [&] { first->Find<UiRect>()->SetSize({120, 80}); }},
        {"a reparent", [&] { second->GetTransform().SetParent(&panel->GetTransform(), false); }},
        {"an object switched off", [&] { first->Activate(false); }},
        {"a transform scale", [&] { label->GetTransform().SetLocalScale({1.2f, 1.2f, 1.0f}); }},
        {"a transform turn", [&] { label->GetTransform().SetLocalAnglesDeg({0, 0, 30}); }},
        {"a gradient", [&] { label->Object().Add<GradientHighlight>().SetColorTo({0, 0, 0, 1}); }},
        {"a canvas reference size", [&] { canvas->SetReferenceResolution({900, 1600}); }},
        {"a canvas scaling", [&] { canvas->SetScaling(CanvasScaling::ConstantPixelSize); }},
        {"an object destroyed", [&] { Destroy(*second); }},
        {"a child created", [&] { MakeBox(*panel, "New", {300, 300}, {50, 50}).Add<Image>(); }},
        {"a parent of the canvas switched off", [&] {
             canvasObject->GetTransform().SetParent(&outside->GetTransform(), false);
             outside->Activate(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScreenVertex> before = ui.Quads().vertices;
        c.change();
        runner.RunFrames(1);
        const std::vector<ScreenVertex> retained = ui.Quads().vertices;
        EXPECT_FALSE(Same(retained, before)) << "the paint is stale";
        EXPECT_TRUE(Same(retained, FreshQuads()));
        runner.RunFrames(1);
    }
}

TEST_F(PaintSkip, EachFrameOfAnInterfaceTweenIsPainted) {
    TweenSystem tweens{runner.GetEngine()};
    struct Case {
        const char* name;
        std::function<Tween()> start;
    };
    const std::vector<Case> cases = {
        {"a fade", [&] { return Tweens::Fade(*group, 0.2f, 0.5f); }},
        {"a scale", [&] { return Tweens::Scale(label->Object().GetTransform(), 1.5f, 0.5f); }},
        {"a float tween of a rectangle's width", [&] {
             UiRect& rect = *panel->Find<UiRect>();
             return Tweens::Float([&rect] { return rect.Size().x; },
                                       [&rect](float w) { rect.SetSize({w, rect.Size().y}); }, 300.0f, 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween = c.start();
        for (int frame = 0; frame < 10; ++frame) {
            const std::vector<ScreenVertex> before = ui.Quads().vertices;
            runner.RunFrames(1);
            EXPECT_FALSE(Same(ui.Quads().vertices, before)) << "frame " << frame;
        }
        EXPECT_TRUE(Same(ui.Quads().vertices, FreshQuads()));
        tween.Kill();
    }
}

TEST_F(PaintSkip, AWorldCanvasFollowsTheObjectItHangsFrom) {
    SceneObject& holder = scene.CreateObject("Merchant");
    SceneObject& sign = scene.CreateObject("Sign", &holder.GetTransform());
    Canvas& world = sign.Add<Canvas>();
    world.SetMode(CanvasMode::World);
    sign.Add<UiRect>().SetSize({200, 100});
    sign.Add<Image>();
    ui.SetWorldToClip(glm::mat4(0.1f));
    runner.RunFrames(2);
    const std::vector<ScreenVertex> before = ui.Quads().vertices;
    holder.GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
    runner.RunFrames(1);
    EXPECT_FALSE(Same(ui.Quads().vertices, before));
    EXPECT_TRUE(Same(ui.Quads().vertices, FreshQuads()));
    const long long checks = ui.Checks();
    ui.SetWorldToClip(glm::mat4(0.2f));
    runner.RunFrames(1);
    EXPECT_GT(ui.Checks(), checks) << "a new camera is a new picture of the world canvas";
}

TEST_F(PaintSkip, AJoystickGrabbedAndDraggedIsPainted) {
    SceneObject& pad = MakeBox(*canvasObject, "Pad", {0, 1000}, {1080, 900});
    pad.Add<Joystick>();
    runner.RunFrames(1);
    const std::vector<ScreenVertex> released = ui.Quads().vertices;
    Touch(3, PointerPhase::Down, {270, 700});
    runner.RunFrames(1);
    const std::vector<ScreenVertex> grabbed = ui.Quads().vertices;
    EXPECT_FALSE(Same(grabbed, released));
    Touch(3, PointerPhase::Move, {300, 720});
    runner.RunFrames(1);
    EXPECT_FALSE(Same(ui.Quads().vertices, grabbed));
    EXPECT_TRUE(Same(ui.Quads().vertices, FreshQuads()));
}

}  // namespace
}  // namespace engine::testing
