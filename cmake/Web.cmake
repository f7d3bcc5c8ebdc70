# The browser build (Emscripten, the "web" preset; scripts/web prepares it).
# The libraries come from CHICKSTYLE_WEB_PREFIX, built from Debian's source
# packages by tools/web/build-deps.sh; they stand in under the names the
# native build's packages give, so the library graph is the same.
set(CHICKSTYLE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where tools/web/build-deps.sh installed the browser build's libraries")
set(CHICKSTYLE_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page and its files go")
set(CHICKSTYLE_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The font packaged with the page")
if(NOT EXISTS "${CHICKSTYLE_WEB_PREFIX}/lib/libz.a")
  message(FATAL_ERROR "No browser libraries in ${CHICKSTYLE_WEB_PREFIX}: run scripts/web build")
endif()
set(P "${CHICKSTYLE_WEB_PREFIX}")

# Exceptions are the game's way of ending one failed operation (a scene
# error, a driver command): catching them must work in the browser too.
# (Off only to measure what the catching costs: a throw then stops the game.)
option(CHICKSTYLE_WEB_EXCEPTIONS "Catch C++ exceptions in the browser build" ON)
if(CHICKSTYLE_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# WebAssembly's SIMD (every current browser has it), with SSE2's intrinsics
# mapped onto it: the software renderer's SSE2 loops (translucent fills,
# pixel conversions) serve the browser as they serve the desktop. Without
# it the home screen's frames took twice as long (2.9 against 1.4 ms).
add_compile_options(-msimd128 -msse2)
add_link_options(-msimd128)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${P}/include" "${P}/include/SDL2")
# By path: -lSDL2_mixer and friends would be taken for Emscripten's ports.
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${P}/lib/libSDL2_mixer.a" "${P}/lib/libSDL2_ttf.a" "${P}/lib/libSDL2_image.a"
  "${P}/lib/libfreetype.a" "${P}/lib/libSDL2.a")
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)  # the font is packaged, not looked up
add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${P}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${P}/lib/libsqlite3.a")
# nlohmann-json is header-only: Debian's headers, without the rest of /usr/include.
set(_json_dir "${CMAKE_BINARY_DIR}/json-include")
file(MAKE_DIRECTORY "${_json_dir}")
file(CREATE_LINK /usr/include/nlohmann "${_json_dir}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${_json_dir}")
add_library(ZLIB::ZLIB INTERFACE IMPORTED)
target_include_directories(ZLIB::ZLIB INTERFACE "${P}/include")
target_link_libraries(ZLIB::ZLIB INTERFACE "${P}/lib/libz.a")
add_library(Threads::Threads INTERFACE IMPORTED)  # one thread in the page
# This C++ library has only <experimental/coroutine>; a small header maps it.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/web/compat")
