#pragma once
// Dotted full names of C++ types ("Quarnel.Leveling.ProgressHolder"), as log messages print them.
#include <string>
#include <typeinfo>

namespace engine {

std::string FullTypeName(const std::type_info& type);

}  // namespace engine
