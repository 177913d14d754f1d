#pragma once
// A type's public operations named "Inject", kept beside the type in the content registry.
//
//   auto t = types.Component<GamePipelineHandler>("GamePipelineHandler").Field(...);
//   njector::AddInjectOperation(t, &GamePipelineHandler::Inject);
//
// Parameters are pointers; each parameter's pointee type is the key its argument is looked up by.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/TypeNames.h"
#include "engine/content/TypeRegistry.h"

namespace njector {

struct InjectOperation {
    std::vector<std::type_index> parameters;
    std::vector<std::string> parameterNames;  // dotted full names, for the log
    // Calls the operation on the component with one argument per parameter (null for a missing one).
    std::function<void(engine::Component&, const std::vector<void*>&)> invoke;
};

// The operations a type declares itself, in declaration order (inherited ones stay with their base).
struct InjectOperations {
    std::vector<InjectOperation> declared;
};

namespace detail {
template <class T, class... P, std::size_t... I>
void Call(T& target, void (T::*operation)(P*...), const std::vector<void*>& args, std::index_sequence<I...>) {
    (target.*operation)(static_cast<P*>(args[I])...);
}
}  // namespace detail

template <class T, class C, class... P>
void AddInjectOperation(engine::TypeBuilder<T>& type, void (C::*operation)(P*...)) {
    static_assert(std::is_same_v<C, T>, "register an operation with the type that declares it");
    InjectOperation op;
    (op.parameters.emplace_back(typeid(P)), ...);
    (op.parameterNames.push_back(engine::FullTypeName(typeid(P))), ...);
    op.invoke = [operation](engine::Component& component, const std::vector<void*>& args) {
        detail::Call<T, P...>(dynamic_cast<T&>(component), operation, args, std::index_sequence_for<P...>{});
    };
    type.Info().template Extension<InjectOperations>().declared.push_back(std::move(op));
}

}  // namespace njector
