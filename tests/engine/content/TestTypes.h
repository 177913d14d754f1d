#pragma once
// A small set of component, record and asset types that exercise every kind of field, registered
// in RegisterTestTypes as a module table would be.
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Color.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneObject.h"

namespace engine {
class TypeRegistry;
}

namespace contenttest {

using namespace engine;

// What the recorders and actions did, in order.
std::vector<std::string>& Journal();

enum class Mode { Idle, Spin, Stop };

class Icon : public Asset {
public:
    std::string text;
};

struct Item {
    std::string id;
    AssetRef<Icon> icon;
};

struct PricedItem : Item {
    int price = 10;
};

class Palette : public Asset {
public:
    std::string title = "plain";
    std::vector<Color> colors;
};

class Goods : public Asset {
public:
    virtual int Count() const = 0;
};

class Crate : public Goods {
public:
    int count = 1;
    int Count() const override { return count; }
};

class ItemAsset : public Goods {
public:
    PricedItem item;
    int Count() const override { return 1; }
};

class Shop : public Asset {
public:
    std::vector<AssetRef<Goods>> goods;
    AssetRef<Palette> palette;
};

// Every plain kind of field, each with a default that differs from the type's zero.
class Spinner : public Component {
public:
    bool clockwise = true;
    int teeth = 12;
    float speed = 90.0f;
    std::string label = "blade";
    Mode mode = Mode::Spin;
    glm::vec2 size{1.0f, 2.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    glm::vec4 weights{0.25f};
    Color tint{1.0f, 0.0f, 0.0f, 1.0f};
    glm::quat tilt{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> steps{1.0f, 2.0f};
    std::vector<std::string> names;
    Curve radius = Curve::Constant(1.0f);
    std::vector<Curve> animations;
    TransformRef target;
    std::vector<TransformRef> waypoints;
    // Not a field: copies start from zero.
    int spins = 0;
    // Turns the target about its up axis at `speed` degrees per second.
    void OnFrame() override;
};

class Hazard : public Component {
public:
    Handle<SceneObject> dirt;
    virtual void Arm() = 0;
};

class Blade : public Hazard {
public:
    float radius = 0.5f;
    bool armed = false;
    void Arm() override { armed = true; }
};

class Door;

// Needs its bulb: the field is required.
class Lamp : public Component {
public:
    Handle<SceneObject> bulb;
};

// Keeps its level behind a setter that counts the writes (a field bound through accessors).
class Dimmer : public Component {
public:
    float Level() const { return level; }
    void SetLevel(float value) {
        level = value;
        ++writes;
    }
    int writes = 0;

private:
    float level = 1.0f;
};

class Ring : public Component {
public:
    std::vector<Handle<Blade>> bodies;
    Handle<Door> gate;
    Handle<Hazard> first;
    Handle<SceneObject> centre;
    AssetRef<Template> spawn;
    AssetRef<Palette> palette;
    AssetRef<Icon> icon;
};

class Door : public Component {
public:
    std::string doorName = "door";
    int opens = 0;  // not a field
    bool open = false;
    void Open() {
        ++opens;
        Journal().push_back(doorName + ":open");
    }
    void SetOpen(bool value) { open = value; }
    void Label(std::string text) { doorName = std::move(text); }
};

class ExitDoor : public Door {
public:
    float delay = 0.5f;
};

class Switch : public Component {
public:
    SceneEvent onPressed;
    void Press() { onPressed.Invoke(); }
};

// Notes its creation in the journal; ExecutionOrder sets when, among the others, that happens.
template <int Order>
class Recorder : public Component {
public:
    static constexpr int ExecutionOrder = Order;
    std::string label = "recorder";
    void OnCreated() override { Journal().push_back(label + ":created"); }
};
using EarlyRecorder = Recorder<-100>;
using LateRecorder = Recorder<50>;

// Not registered: copies leave it out.
class Unregistered : public Component {};

void RegisterTestTypes(TypeRegistry& types);

// The folder of the test fixtures ("tests/engine/content/fixtures").
std::string FixturesDir();

}  // namespace contenttest
