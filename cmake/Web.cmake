# The WebAssembly build (preset "web", emscripten): everything it does differently from the desktop.
# SDL2 and Bullet come from build/web-deps (scripts/setup-web builds them from Debian's source
# packages); glm, nlohmann/json and stb are the desktop's header-only packages, linked in there.
set(SAWROOMS_HOST web)  # engine/platform takes its web/ pieces (frames from the page, saves in IndexedDB)
# There is no SDL2_mixer for the page: a sound layer (engine/audio) stays out of this build.

set(SAWROOMS_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "SDL2 and Bullet built with emscripten (scripts/setup-web)")
foreach(file lib/libSDL2.a lib/libBulletCollision.a lib/libLinearMath.a include/glm include/nlohmann include/stb)
  if(NOT EXISTS "${SAWROOMS_WEB_DEPS}/${file}")
    message(FATAL_ERROR "${SAWROOMS_WEB_DEPS}/${file} is missing: run scripts/setup-web first")
  endif()
endforeach()

# C++ exceptions are caught (content errors, JSON). Coroutines hand over to each other by tail calls
# (browsers have had WebAssembly tail calls since 2023). Its libc++ needs the <coroutine> and
# <charconv> shims of app/web/include.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/app/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(sawrooms_web_library name)  # sawrooms_web_library(NAME INCLUDE dir LIBS ...)
  cmake_parse_arguments(ARG "" "INCLUDE" "LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDE)
    target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  endif()
  if(ARG_LIBS)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()
sawrooms_web_library(Threads::Threads)  # no worker threads in the page; the pool runs work inline
sawrooms_web_library(glm::glm INCLUDE ${SAWROOMS_WEB_DEPS}/include)
sawrooms_web_library(nlohmann_json::nlohmann_json INCLUDE ${SAWROOMS_WEB_DEPS}/include)
sawrooms_web_library(PkgConfig::GLES)  # WebGL 2 comes with the link options below
sawrooms_web_library(SDL2::SDL2 INCLUDE ${SAWROOMS_WEB_DEPS}/include/SDL2 LIBS ${SAWROOMS_WEB_DEPS}/lib/libSDL2.a)
sawrooms_web_library(bullet::collision INCLUDE ${SAWROOMS_WEB_DEPS}/include/bullet
    LIBS ${SAWROOMS_WEB_DEPS}/lib/libBulletCollision.a ${SAWROOMS_WEB_DEPS}/lib/libLinearMath.a)
# No libstb here: its implementations are compiled once for the page.
add_library(sawrooms_web_stb STATIC ${PROJECT_SOURCE_DIR}/app/web/StbImplementation.cpp)
target_include_directories(sawrooms_web_stb SYSTEM PUBLIC ${SAWROOMS_WEB_DEPS}/include/stb)
add_library(PkgConfig::STB ALIAS sawrooms_web_stb)

# The page: build/web/index.html beside sawrooms.js, sawrooms.wasm and sawrooms.data (the content and
# the two fonts, at the paths the desktop reads them from). Set once every target exists.
function(sawrooms_web_page)
  set(page ${PROJECT_SOURCE_DIR}/app/web)
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(sawrooms PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(sawrooms PRIVATE
      -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
      -lidbfs.js "SHELL:--pre-js ${page}/storage.js"
      "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
      "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
      "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET sawrooms APPEND PROPERTY LINK_DEPENDS ${page}/storage.js)
  configure_file(${page}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL sawrooms_web_page)
