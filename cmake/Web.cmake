# The browser build: emscripten, with the libraries scripts/build-web.sh built from Debian's
# source packages into PURRMERGE_WEB_SYSROOT. They are linked by full path: emscripten takes
# -lSDL2_mixer and the like for its own downloadable ports.
set(PURRMERGE_WEB_SYSROOT "" CACHE PATH "Folder of the libraries built for the browser")
if(NOT EXISTS "${PURRMERGE_WEB_SYSROOT}/lib/libSDL2.a" OR NOT EXISTS "${PURRMERGE_WEB_SYSROOT}/lib/libz.a")
  message(FATAL_ERROR "No browser libraries in '${PURRMERGE_WEB_SYSROOT}': build with scripts/build-web.sh")
endif()
set(web_root "${PURRMERGE_WEB_SYSROOT}")

# C++ exceptions are off by default in emscripten; the game's parsers use them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library has only the experimental coroutine header, which clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Header-only libraries, taken from the host's Debian packages.
foreach(name nlohmann_json::nlohmann_json glm::glm fmt::fmt-header-only FastFloat::fast_float)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE "${web_root}/hostinclude")
endforeach()
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION "${web_root}/lib/libcrypto.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_root}/include")
add_library(ZLIB::ZLIB STATIC IMPORTED)
# Built with zlib's z_ prefix (see scripts/build-web.sh), which its header then applies too.
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION "${web_root}/lib/libz.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_root}/include" INTERFACE_COMPILE_DEFINITIONS Z_PREFIX)
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(web_sdl INTERFACE)
target_include_directories(web_sdl SYSTEM INTERFACE "${web_root}/include" "${web_root}/include/SDL2")
target_link_libraries(web_sdl INTERFACE
  "${web_root}/lib/libSDL2_mixer.a" "${web_root}/lib/libSDL2_ttf.a"
  "${web_root}/lib/libSDL2_image.a" "${web_root}/lib/libfreetype.a" "${web_root}/lib/libSDL2.a")

# The page, its worker and icon beside the program; the assets as one preloaded package.
function(purrmerge_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # SDL's audio needs these two JS helpers; their names start with '$', which make would eat,
  # so emcc reads them from a file.
  set(dejavu /usr/share/fonts/truetype/dejavu)
  set(funcs "${CMAKE_BINARY_DIR}/library-funcs.json")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=[_main]
    -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    -lidbfs.js
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/DataFolder.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
    # The fonts come from Debian's fonts-dejavu-core, at the paths the desktop reads them from.
    "--preload-file=${dejavu}/DejaVuSans.ttf@${dejavu}/DejaVuSans.ttf"
    "--preload-file=${dejavu}/DejaVuSans-Bold.ttf@${dejavu}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/assets"
    "${CMAKE_SOURCE_DIR}/src/platform/web/DataFolder.js")
  file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/*")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${page_files} "${CMAKE_BINARY_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/art/cats/cat_03.svg" "${CMAKE_BINARY_DIR}/icon.svg"
    COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -P "${CMAKE_SOURCE_DIR}/cmake/WebStamp.cmake"
    VERBATIM)
endfunction()

# The frame-logic probe for node, reading the assets from the real file system.
function(purrmerge_web_probe)
  add_executable(frame_logic_probe "${CMAKE_SOURCE_DIR}/bench/frame_logic_probe.cpp")
  target_link_libraries(frame_logic_probe PRIVATE purrmerge_core)
  set_target_properties(frame_logic_probe PROPERTIES SUFFIX ".js")
  target_link_options(frame_logic_probe PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node
    -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()
