#pragma once
// Content files are JSON; key order is kept so that objects, overrides and dumps read as written.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A short description of a value for error messages: `a string "fast"`, `a number 3`, `an object`.
std::string DescribeJson(const Json& value);

}  // namespace engine
