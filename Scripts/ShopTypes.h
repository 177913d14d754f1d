#pragma once
namespace engine {
class TypeRegistry;
}

// The shop (lots, shop data, the window and its rows), the merchant and the window's injection setup.
void RegisterShopTypes(engine::TypeRegistry& types);
