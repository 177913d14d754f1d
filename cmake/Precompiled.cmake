# Precompiled headers. Nearly every file pulls in the same outside headers (the standard library, glm,
# nlohmann/json, GoogleTest) and the engine's core headers; under the sanitizers parsing them again
# for each file was the largest part of the build. Each set below is compiled once, by the first
# target that asks for it, and reused by the others (all targets share one set of compile flags).
# Sources still include what they use; configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check.

# Every layer: the standard library, glm and engine/core.
set(SAWROOMS_PCH_engine
    <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <engine/core/Engine.h> <engine/core/Log.h> <engine/core/SceneObject.h>)
# The physics layer, the only one that sees Bullet.
set(SAWROOMS_PCH_physics ${SAWROOMS_PCH_engine} <btBulletCollisionCommon.h>)
# Layers that read content: JSON and the type registry with its field codecs.
set(SAWROOMS_PCH_content ${SAWROOMS_PCH_engine}
    <nlohmann/json.hpp> <engine/content/Content.h> <engine/content/TypeRegistry.h>)
# Test programs: the content set, GoogleTest and the headless runner.
set(SAWROOMS_PCH_tests ${SAWROOMS_PCH_content} <gtest/gtest.h> <engine/core/HeadlessRunner.h>)

# Reports a header that was precompiled but could not be used (it is then parsed as text: slow).
add_compile_options(-Winvalid-pch)

# sawrooms_precompile(target SET): compile the target with precompiled header set SET.
function(sawrooms_precompile target set)
  if(NOT DEFINED SAWROOMS_PCH_${set})
    message(FATAL_ERROR "${target}: no precompiled header set '${set}'")
  endif()
  get_property(producer GLOBAL PROPERTY SAWROOMS_PCH_PRODUCER_${set})
  if(producer)
    target_precompile_headers(${target} REUSE_FROM ${producer})
  else()
    target_precompile_headers(${target} PRIVATE ${SAWROOMS_PCH_${set}})
    set_property(GLOBAL PROPERTY SAWROOMS_PCH_PRODUCER_${set} ${target})
  endif()
endfunction()
