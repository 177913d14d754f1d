#pragma once
// Colours written as text: "#RRGGBB", "#RRGGBBAA" or a plain name ("white", "black", "red", ...).
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

std::optional<glm::vec4> ParseColor(std::string_view text);
// 0xRRGGBB with a separate alpha.
glm::vec4 ColorFromHex(uint32_t rgb, float alpha = 1.0f);

}  // namespace engine
