/*
 * Binds text names to the interface's enums, records and components, so that a TypeRegistry can
 * reach their members by name. Enums come first, then the Icon asset type and two plain records,
 * and the components last. Fields are given as pointers to data members, so a write through one
 * does not pass through a setter and its Change call, while actions are pointers to member
 * functions and run the class's own code. The names are separate literals: renaming a C++ member
 * leaves its text name as it was, and editing a literal changes the name that callers must use.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/types/LayerTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageShapes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine::types {

namespace {

// Each pair joins a text name to one enumerator. The lists are kept by hand, so an enumerator
// added to a C++ enum has no text name until a pair is added here.
void RegisterEnums(TypeRegistry& types) {
    types.Enum<CanvasMode>("CanvasMode", {{"Screen", CanvasMode::Screen}, {"World", CanvasMode::World}});
    types.Enum<CanvasScaling>("CanvasScaling", {{"ScaleWithScreen", CanvasScaling::ScaleWithScreen},
                                                {"ConstantPixelSize", CanvasScaling::ConstantPixelSize}});
    types.Enum<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                          {"Horizontal", FillMethod::Horizontal},
                                          {"Vertical", FillMethod::Vertical},
                                          {"Radial", FillMethod::Radial}});
    types.Enum<HorizontalAlign>("HorizontalAlign", {{"Left", HorizontalAlign::Left},
                                                    {"Center", HorizontalAlign::Center},
                                                    {"Right", HorizontalAlign::Right}});
    types.Enum<VerticalAlign>(
        "VerticalAlign",
        {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});
    types.Enum<LayoutAxis>("LayoutAxis",
                           {{"Horizontal", LayoutAxis::Horizontal}, {"Vertical", LayoutAxis::Vertical}});
    types.Enum<LayoutAlign>(
        "LayoutAlign",
        {{"Start", LayoutAlign::Start}, {"Center", LayoutAlign::Center}, {"End", LayoutAlign::End}});
    types.Enum<GradientDirection>("GradientDirection", {{"TopToBottom", GradientDirection::TopToBottom},
                                                        {"LeftToRight", GradientDirection::LeftToRight}});
}

}  // namespace

// Sprites and texture ids are handed out by the running interface's texture store, so they are set
// by code (from an Icon, say), never written in files.
void RegisterUiTypes(TypeRegistry& types) {
    // Enumerators are public, so a helper can list them. The component fields below cannot all
    // move out in the same way: Canvas, Button, Group and GradientHighlight keep fields private
    // and, in this namespace, befriend only RegisterUiTypes with exactly this signature.
    RegisterEnums(types);
    // Pairs the type with the .png extension and with Icon::Load as its loader.
    types.LoadedAsset<Icon>("Icon", {".png"}, &Icon::Load);
    types.Record<Padding>("Padding")
        .Field("left", &Padding::left)
        .Field("top", &Padding::top)
        .Field("right", &Padding::right)
        .Field("bottom", &Padding::bottom);
    types.Record<TextureRect>("TextureRect")
        .Field("x", &TextureRect::x)
        .Field("y", &TextureRect::y)
        .Field("width", &TextureRect::width)
        .Field("height", &TextureRect::height);

    // Which fields matter depends on the others: referenceResolution and matchHeight count only
    // under ScaleWithScreen, pixelScale only under ConstantPixelSize, and worldUnit only in World
    // mode. Nothing is checked here; ScaleFactor clamps matchHeight and handles a zero or negative
    // resolution when it runs. The system pointer is left out because it is a link to a live
    // object, not a setting.
    types.Component<Canvas>("Canvas")
        .Field("mode", &Canvas::mode)
        .Field("scaling", &Canvas::scaling)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchHeight", &Canvas::matchHeight)
        .Field("pixelScale", &Canvas::pixelScale)
        .Field("worldUnit", &Canvas::worldUnit)
        .Field("sortOrder", &Canvas::sortOrder);
    types.Component<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("position", &UiRect::position)
        .Field("size", &UiRect::size);
    types.Component<Image>("Image")
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("reverseFill", &Image::reverseFill)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("blocksTouches", &Image::blocksTouches)
        .Field("icon", &Image::icon)
        .Action("SetFillAmount", &Image::SetFillAmount);
    types.Component<TextureImage>("TextureImage")
        .Field("color", &TextureImage::color)
        .Field("icon", &TextureImage::icon)
        .Field("uvRect", &TextureImage::uvRect);
    types.Component<Label>("Label")
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize)
        .Field("color", &Label::color)
        .Field("bold", &Label::bold)
        .Field("horizontalAlign", &Label::horizontalAlign)
        .Field("verticalAlign", &Label::verticalAlign)
        .Field("lineSpacing", &Label::lineSpacing)
        .Field("wrap", &Label::wrap)
        .Field("outlineWidth", &Label::outlineWidth)
        .Field("outlineColor", &Label::outlineColor)
        .Action("SetText", &Label::SetText);
    // The event and the action are different things: clicked is the SceneEvent that gets raised,
    // while Click is the call that raises it, and only if the button responds. The pressed flag is
    // not listed, as it is passing touch state that OnDisabled clears.
    types.Component<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale)
        .Field("clicked", &Button::clicked)
        .Action("Click", &Button::Click);
    // The field and the action reach the same value by two routes: the field points straight at
    // alpha, while SetAlpha goes through Change.
    types.Component<Group>("Group").Field("alpha", &Group::alpha).Action("SetAlpha", &Group::SetAlpha);
    types.Component<RowLayout>("RowLayout")
        .Field("axis", &RowLayout::axis)
        .Field("alignment", &RowLayout::alignment)
        .Field("spacing", &RowLayout::spacing)
        .Field("padding", &RowLayout::padding)
        .Action("Rebuild", &RowLayout::Rebuild);
    // ColorAt gives colorFrom at the top or left edge, depending on direction, and colorTo at the
    // opposite edge.
    types.Component<GradientHighlight>("GradientHighlight")
        .Field("colorFrom", &GradientHighlight::colorFrom)
        .Field("colorTo", &GradientHighlight::colorTo)
        .Field("direction", &GradientHighlight::direction);
    types.Component<Joystick>("Joystick")
        .Field("baseSize", &Joystick::baseSize)
        .Field("handleSize", &Joystick::handleSize)
        .Field("handleTravel", &Joystick::handleTravel)
        .Field("baseColor", &Joystick::baseColor)
        .Field("handleColor", &Joystick::handleColor)
        .Field("hideWhenReleased", &Joystick::hideWhenReleased)
        .Field("keyboardInput", &Joystick::keyboardInput)
        .Action("Release", &Joystick::Release);
}

}  // namespace engine::types
