#pragma once
// Common base of the interface components: the interface walks objects whenever they change, and
// the component family plus a kind tells it what a component is, without a cast.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

class TypeRegistry;
namespace types {
void RegisterUiTypes(TypeRegistry& types);  // binds the components' fields (friends of them)
}

enum class UiKind : uint8_t { Rect, Canvas, Group, Graphic, Joystick, Button, Layout, Gradient };

class UiComponent : public Component {
public:
    static constexpr uint8_t FamilyId = 1;

    UiKind Kind() const { return kind; }
    // The interface component this is, or none.
    static UiComponent* Of(Component& component) {
        return component.Family() == FamilyId ? static_cast<UiComponent*>(&component) : nullptr;
    }

protected:
    explicit UiComponent(UiKind kind) : Component(FamilyId), kind(kind) {}

    // Every value the interface draws from is written through here: only a real change tells it
    // to look again, so writing the same value each frame costs the paint nothing.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        NoteChange();
    }
    void NoteChange() const {
        if (IsOnObject()) Object().NoteChange();
    }

private:
    UiKind kind;
};

}  // namespace engine
