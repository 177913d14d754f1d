/*
 * Registers the test component, record and asset types with a TypeRegistry, and holds the few
 * function bodies kept out of the header. RegisterTestTypes is called on a registry before content
 * that names these types is loaded. Each base is registered ahead of the types derived from it.
 * The journal is a process-wide list that recorders and doors append to and tests read back.
 */
#include "tests/engine/content/TestTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Engine.h"

namespace contenttest {

// Created on the first call and shared from then on. Entries pile up until a caller clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Spinner::OnFrame() {
    // Counted even when the target is unset. With speed 90 and a frame of 0.1 seconds, the turn is
    // 9 degrees.
    ++spins;
    if (Transform* t = target.Get()) t->Rotate(axis, speed * Engine::Get().clock.frameDelta);
}

void RegisterTestTypes(TypeRegistry& types) {
    types.BeginModule("test");
    types.Enum<Mode>("test.Mode", {{"Idle", Mode::Idle}, {"Spin", Mode::Spin}, {"Stop", Mode::Stop}});
    types.LoadedAsset<Icon>(
        "test.Icon", {".icon"},
        [](const std::string&, const std::string& bytes, std::string& error) -> std::shared_ptr<Icon> {
            // An empty file is reported through error together with a null result; any other
            // content is kept unchanged as the icon's text.
            if (bytes.empty()) {
                error = "the icon file is empty";
                return nullptr;
            }
            auto icon = std::make_shared<Icon>();
            icon->text = bytes;
            return icon;
        });
    types.Record<Item>("test.Item").Field("id", &Item::id).Field("icon", &Item::icon);
    types.Record<PricedItem>("test.PricedItem").Base<Item>().Field("price", &PricedItem::price);
    types.DataAsset<Palette>("test.Palette")
        .Field("title", &Palette::title)
        .Field("colors", &Palette::colors);
    // Goods is abstract and has no fields of its own. It is registered so that Crate and ItemAsset
    // can name it as their base.
    types.DataAsset<Goods>("test.Goods");
    types.DataAsset<Crate>("test.Crate").Base<Goods>().Field("count", &Crate::count);
    types.DataAsset<ItemAsset>("test.ItemAsset").Base<Goods>().Field("item", &ItemAsset::item);
    types.DataAsset<Shop>("test.Shop").Field("goods", &Shop::goods).Field("palette", &Shop::palette);

    types.Component<Spinner>("test.Spinner")
        .Field("clockwise", &Spinner::clockwise)
        .Field("teeth", &Spinner::teeth)
        .Field("speed", &Spinner::speed)
        .Field("label", &Spinner::label)
        .Field("mode", &Spinner::mode)
        .Field("size", &Spinner::size)
        .Field("axis", &Spinner::axis)
        .Field("weights", &Spinner::weights)
        .Field("tint", &Spinner::tint)
        .Field("tilt", &Spinner::tilt)
        .Field("steps", &Spinner::steps)
        .Field("names", &Spinner::names)
        .Field("radius", &Spinner::radius)
        .Field("animations", &Spinner::animations)
        .Field("target", &Spinner::target)
        .Field("waypoints", &Spinner::waypoints);
    // Arm is pure virtual here, so the action bound on Hazard runs the override of the actual
    // component.
    types.Component<Hazard>("test.Hazard").Field("dirt", &Hazard::dirt).Action("Arm", &Hazard::Arm);
    types.Component<Blade>("test.Blade").Base<Hazard>().Field("radius", &Blade::radius);
    // Required applies to bulb, the field just added. A template may leave it open, but a scene
    // that does so fails to load.
    types.Component<Lamp>("test.Lamp").Field("bulb", &Lamp::bulb).Required();
    // Bound through the getter and setter because level is private; a write through SetLevel also
    // raises the writes counter.
    types.Component<Dimmer>("test.Dimmer").Field("level", &Dimmer::Level, &Dimmer::SetLevel);
    // The gate field refers to Door, which is registered further down, so a reference field does
    // not need its target type first.
    types.Component<Ring>("test.Ring")
        .Field("bodies", &Ring::bodies)
        .Field("first", &Ring::first)
        .Field("gate", &Ring::gate)
        .Field("centre", &Ring::centre)
        .Field("spawn", &Ring::spawn)
        .Field("palette", &Ring::palette)
        .Field("icon", &Ring::icon);
    // The opens counter is left out, so it is neither loaded nor dumped. The three actions cover
    // no argument, a bool and a string.
    types.Component<Door>("test.Door")
        .Field("doorName", &Door::doorName)
        .Field("open", &Door::open)
        .Action("Open", &Door::Open)
        .Action("SetOpen", &Door::SetOpen)
        .Action("Label", &Door::Label);
    types.Component<ExitDoor>("test.ExitDoor").Base<Door>().Field("delay", &ExitDoor::delay);
    types.Component<Switch>("test.Switch")
        .Field("onPressed", &Switch::onPressed)
        .Action("Press", &Switch::Press);
    // Each order value makes a separate class from the Recorder template, so each one needs its
    // own name and its own label field.
    types.Component<EarlyRecorder>("test.EarlyRecorder").Field("label", &EarlyRecorder::label);
    types.Component<Recorder<0>>("test.Recorder").Field("label", &Recorder<0>::label);
    types.Component<LateRecorder>("test.LateRecorder").Field("label", &LateRecorder::label);
}

// The macro expands to the folder's path, fixed when the tests are compiled.
std::string FixturesDir() {
    return SAWROOMS_CONTENT_FIXTURES;
}

}  // namespace contenttest
