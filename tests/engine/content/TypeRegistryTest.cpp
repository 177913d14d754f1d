/*
 * Checks what a TypeRegistry reports about registered types: their order and modules, inheritance,
 * field kinds, actions and creation. The first test fills a registry by hand to control the order
 * of modules. The rest share a fixture that runs RegisterTestTypes and looks types up by full
 * name. Several tests then go on to real objects, creating a component, running bound actions on
 * it or asking whether it is an instance of a type.
 */
#include "engine/content/TypeRegistry.h"

#include <gtest/gtest.h>

#include "tests/engine/content/TestTypes.h"

namespace contenttest {
namespace {

// Turns type pointers into names in the same order, so that a failed comparison prints readable
// text. The pointers must not be null.
std::vector<std::string> NamesOf(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* t : types) names.push_back(t->FullName());
    return names;
}

TEST(TypeRegistry, ListsTypesInRegistrationOrderWithTheirModules) {
    TypeRegistry types;
    types.BeginModule("first");
    types.Component<Door>("a.Door");
    types.Component<Hazard>("a.Hazard");
    types.BeginModule("second");
    types.Component<Blade>("b.Blade").Base<Hazard>();
    types.Component<ExitDoor>("b.ExitDoor").Base<Door>();
    types.BeginModule("first");  // goes on with the module
    types.Component<Spinner>("a.Spinner");

    // A module that is begun twice is listed once, at its first place. The "engine" module is
    // there although the test never begins it.
    EXPECT_EQ(types.Modules(), (std::vector<std::string>{"engine", "first", "second"}));
    // The order is that of registration, not of modules: a.Spinner comes last although its module
    // "first" began earlier. The three leading types come with a new registry.
    EXPECT_EQ(NamesOf(types.Types()),
              (std::vector<std::string>{"SceneObject", "Template", "SceneAsset", "a.Door", "a.Hazard",
                                        "b.Blade", "b.ExitDoor", "a.Spinner"}));
    EXPECT_EQ(NamesOf(types.TypesOf("second")), (std::vector<std::string>{"b.Blade", "b.ExitDoor"}));
    EXPECT_EQ(types.Find("b.Blade")->Module(), "second");
    EXPECT_EQ(types.Find("a.Spinner")->Module(), "first");
    EXPECT_EQ(types.Find("SceneObject")->Module(), "engine");
    // Lookup by C++ type and by name must give the same TypeInfo object, since other checks
    // compare these pointers.
    EXPECT_EQ(types.Find<Blade>(), types.Find("b.Blade"));
    EXPECT_EQ(types.Find("b.Blade")->Base(), types.Find("a.Hazard"));
    // The prefix is part of the name, and an unknown name gives null.
    EXPECT_EQ(types.Find("Blade"), nullptr);
}

// Each test gets a fresh registry. The types member is constructed before the constructor body
// runs, although it is declared below it.
class Registered : public ::testing::Test {
protected:
    Registered() { RegisterTestTypes(types); }
    // Dereferences the lookup without a check, so the name must be a registered one.
    const TypeInfo& Info(const char* name) { return *types.Find(name); }
    TypeRegistry types;
};

TEST_F(Registered, DerivedTypesHaveTheFieldsAndActionsOfTheirBases) {
    // Fields of the base come first: doorName and open from Door, then ExitDoor's own delay.
    // ExitDoor registers no actions, so those listed below are Door's.
    EXPECT_EQ(Info("test.ExitDoor").FieldNames(), (std::vector<std::string>{"doorName", "open", "delay"}));
    EXPECT_EQ(Info("test.ExitDoor").ActionNames(), (std::vector<std::string>{"Open", "SetOpen", "Label"}));
    EXPECT_EQ(Info("test.Blade").FieldNames(), (std::vector<std::string>{"dirt", "radius"}));
    EXPECT_EQ(Info("test.PricedItem").FieldNames(), (std::vector<std::string>{"id", "icon", "price"}));
    EXPECT_TRUE(Info("test.Blade").IsA(Info("test.Hazard")));
    EXPECT_FALSE(Info("test.Hazard").IsA(Info("test.Blade")));
}

TEST_F(Registered, ComponentsOfATypeIncludeThoseOfDerivedTypes) {
    const Blade blade;
    const Door door;
    const ExitDoor exitDoor;
    struct Case {
        const char* type;
        // Held by reference, which keeps the derived type visible; the components above must
        // outlive the table.
        const Component& component;
        bool expected;
    };
    const Case cases[] = {
        {"test.Hazard", blade, true},  {"test.Blade", blade, true},    {"test.Hazard", door, false},
        {"test.Door", exitDoor, true}, {"test.ExitDoor", door, false}, {"test.Spinner", blade, false},
    };
    // For a polymorphic object behind a reference, typeid names the actual class, so a failure
    // shows the real component.
    for (const Case& c : cases)
        EXPECT_EQ(Info(c.type).IsInstance(c.component), c.expected)
            << c.type << " / " << typeid(c.component).name();
}

TEST_F(Registered, ComponentTypesTakeTheirCreationOrderFromTheClassAndAbstractOnesAreNeverMade) {
    EXPECT_EQ(Info("test.EarlyRecorder").ExecutionOrder(), -100);
    EXPECT_EQ(Info("test.LateRecorder").ExecutionOrder(), 50);
    // Door declares no ExecutionOrder, so it gets 0.
    EXPECT_EQ(Info("test.Door").ExecutionOrder(), 0);
    EXPECT_TRUE(Info("test.Hazard").IsAbstract());
    EXPECT_FALSE(Info("test.Blade").IsAbstract());
    std::unique_ptr<Component> made = Info("test.Blade").CreateComponent();
    EXPECT_NE(dynamic_cast<Blade*>(made.get()), nullptr);
    // The lookup goes by the object's actual class: a Blade held as a Component still gives
    // test.Blade, not its base Hazard.
    EXPECT_EQ(types.TypeOf(*made), &Info("test.Blade"));
}

TEST_F(Registered, FieldKindsFollowTheMemberTypes) {
    // An enum field reports its registered name, and a vector puts "list of" before the kind of
    // its element.
    const std::pair<const char*, const char*> spinner[] = {
        {"clockwise", "bool"},
        {"teeth", "integer"},
        {"speed", "number"},
        {"label", "string"},
        {"mode", "test.Mode"},
        {"axis", "vector of 3"},
        {"tint", "colour"},
        {"tilt", "rotation"},
        {"steps", "list of number"},
        {"radius", "curve"},
        {"target", "transform reference"},
        {"waypoints", "list of transform reference"},
    };
    for (const auto& [field, kind] : spinner)
        EXPECT_EQ(Info("test.Spinner").FindField(field)->KindName(), kind);
    // A handle to a component names the component's type, while a handle to a SceneObject is a
    // plain object reference. Template has no "test." prefix because the engine registers it.
    EXPECT_EQ(Info("test.Ring").FindField("bodies")->KindName(), "list of test.Blade reference");
    EXPECT_EQ(Info("test.Ring").FindField("centre")->KindName(), "object reference");
    EXPECT_EQ(Info("test.Ring").FindField("spawn")->KindName(), "Template asset");
    EXPECT_EQ(Info("test.Ring").FindField("icon")->KindName(), "test.Icon asset");
    EXPECT_EQ(Info("test.Switch").FindField("onPressed")->KindName(), "scene event");
    EXPECT_EQ(Info("test.ItemAsset").FindField("item")->KindName(), "test.PricedItem");
}

TEST_F(Registered, ActionsCallTheirOperationWithTheBoundArgument) {
    ExitDoor door;
    // An action runs in two steps: bind takes the argument and returns a callable, which is then
    // given the component. The actions are registered on Door but found through ExitDoor.
    Info("test.ExitDoor").FindAction("SetOpen")->bind(true)(door);
    Info("test.ExitDoor").FindAction("Label")->bind("exit")(door);
    // An operation without an argument is bound with null. Open also writes to the shared journal,
    // here "exit:open", because Label has already changed the name.
    Info("test.ExitDoor").FindAction("Open")->bind(nullptr)(door);
    EXPECT_TRUE(door.open);
    EXPECT_EQ(door.opens, 1);
    EXPECT_EQ(door.doorName, "exit");
    EXPECT_EQ(Info("test.Door").FindAction("SetOpen")->argument, ArgumentKind::Bool);

    Blade blade;  // a virtual operation registered on the base reaches the derived type's
    Info("test.Blade").FindAction("Arm")->bind(nullptr)(blade);
    EXPECT_TRUE(blade.armed);

    auto object = SceneObject::CreateDetached("O");
    // Activate belongs to the scene object itself, so it is looked up on the object type and
    // called with the object, not a component.
    types.ObjectType().FindAction("Activate")->bind(false)(*object);
    EXPECT_FALSE(object->IsActivated());
}

TEST_F(Registered, OtherLayersKeepTheirOwnDataPerType) {
    struct InjectionTable {
        std::vector<std::string> operations;
    };
    // Info gives const access, but Extension creates the data on first use and so needs a mutable
    // type.
    TypeInfo& door = const_cast<TypeInfo&>(Info("test.Door"));
    door.Extension<InjectionTable>().operations.push_back("Inject");
    EXPECT_EQ(Info("test.Door").FindExtension<InjectionTable>()->operations,
              (std::vector<std::string>{"Inject"}));
    // FindExtension does not create anything: a type that was given no such data returns null, and
    // Door's data does not show up on Blade.
    EXPECT_EQ(Info("test.Blade").FindExtension<InjectionTable>(), nullptr);
}

}  // namespace
}  // namespace contenttest
