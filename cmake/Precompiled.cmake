# Precompiled headers. Nearly every file pulls in the same outside headers (the standard library, glm,
# nlohmann/json, GoogleTest) and the engine's core headers; under the sanitizers parsing them again
# for each file was the largest part of the build. Each set below is compiled once and reused by
# every target of its layer (all targets share one set of compile flags).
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

# Each set is compiled by a target of its own that has nothing else to build, so that no library or
# test program waits for another one to finish before its first file can start. It links what the
# headers of its set need, which gives it the same include paths and definitions as its users.
function(sawrooms_pch_target set)
  set(anchor ${CMAKE_BINARY_DIR}/pch/${set}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Anchor of the precompiled header set '${set}'; compiles to nothing.\n")
  endif()
  add_library(sawrooms_pch_${set} OBJECT ${anchor})
  target_include_directories(sawrooms_pch_${set} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(sawrooms_pch_${set} PRIVATE ${ARGN})
  target_precompile_headers(sawrooms_pch_${set} PRIVATE ${SAWROOMS_PCH_${set}})
endfunction()

# sawrooms_precompile(target SET): compile the target with precompiled header set SET.
function(sawrooms_precompile target set)
  if(NOT TARGET sawrooms_pch_${set})
    message(FATAL_ERROR "${target}: no precompiled header set '${set}'")
  endif()
  target_precompile_headers(${target} REUSE_FROM sawrooms_pch_${set})
endfunction()

set(pch_common glm::glm nlohmann_json::nlohmann_json Threads::Threads)
sawrooms_pch_target(engine ${pch_common})
sawrooms_pch_target(physics ${pch_common} bullet::collision)
sawrooms_pch_target(content ${pch_common})
if(SAWROOMS_TESTS)
  sawrooms_pch_target(tests ${pch_common} GTest::gtest)
endif()
