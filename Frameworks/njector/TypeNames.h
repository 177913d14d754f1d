#pragma once
// Dotted full names of C++ types ("Quarnel.Leveling.ProgressHolder"), as the injector's log prints them.
#include <string>
#include <typeinfo>

namespace njector {

std::string FullTypeName(const std::type_info& type);

}  // namespace njector
