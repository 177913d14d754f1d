#pragma once
// GLSL ES 3.00 sources of the renderer's passes.
#include <string>
#include <string_view>

namespace engine::shaders {

// Attribute locations shared by the scene and shadow programs.
inline constexpr int PositionAttribute = 0;
inline constexpr int NormalAttribute = 1;
inline constexpr int UvAttribute = 2;
inline constexpr int ModelAttribute = 3;  // four columns: 3..6
inline constexpr int ColorAttribute = 7;
inline constexpr int EmissionAttribute = 8;

// The scene's sources take options (#if TEXTURED, #if SHADOWS): a software rasteriser runs both
// sides of a branch, so work a batch does not need is left out of its program instead.
extern const char* const SceneVertex;
extern const char* const SceneFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;
extern const char* const PostVertex;
extern const char* const PostFragment;
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;

// A source with lines of #define put in after its #version line.
std::string WithOptions(const char* source, std::string_view defines);

}  // namespace engine::shaders
