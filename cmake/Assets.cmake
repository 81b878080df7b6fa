# The game's pictures, sounds and fonts, made at build time into ${CMAKE_BINARY_DIR}/assets.
#
# Fonts come first (make_fonts.py, from Debian's font packages); the asset tool then draws the
# pictures with them and makes the sounds. Each step is redone only when its inputs change.

set(_asset_out ${CMAKE_BINARY_DIR}/assets)
set(_asset_stamps ${CMAKE_BINARY_DIR}/asset-stamps)
set(_asset_manifest ${CMAKE_SOURCE_DIR}/tools/manifest.txt)

# The tool code, also linked by the asset tests (manifest reading, picture loading).
file(GLOB _assetkit_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/src/*.cpp)
list(FILTER _assetkit_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(assetkit STATIC ${_assetkit_sources})
target_include_directories(assetkit PUBLIC ${CMAKE_SOURCE_DIR}/tools/src)
target_link_libraries(assetkit PUBLIC PkgConfig::SDL2 Threads::Threads)

add_executable(assettool ${CMAKE_SOURCE_DIR}/tools/src/main.cpp)
target_link_libraries(assettool PRIVATE assetkit)

# The tool runs during the build: always optimised and never instrumented, so sanitizer builds
# do not pay for it on every asset.
foreach(_t assetkit assettool)
  get_target_property(_opts ${_t} COMPILE_OPTIONS)
  if(_opts)
    list(FILTER _opts EXCLUDE REGEX "^-fsanitize|^-fno-sanitize")
    set_target_properties(${_t} PROPERTIES COMPILE_OPTIONS "${_opts}")
  endif()
  target_compile_options(${_t} PRIVATE -O2)
  set_target_properties(${_t} PROPERTIES LINK_OPTIONS "")
endforeach()

find_program(ASSET_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ASSET_PYTHON)
  find_program(ASSET_PYTHON NAMES python3 REQUIRED)
endif()

file(GLOB _asset_font_sources
  /usr/share/fonts/truetype/arphic/ukai.ttc
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/opencc/STCharacters.ocd2)

include(ProcessorCount)
ProcessorCount(_asset_jobs)
if(_asset_jobs EQUAL 0)
  set(_asset_jobs 4)
endif()

add_custom_command(
  OUTPUT ${_asset_stamps}/fonts
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_asset_out} ${_asset_stamps}
  COMMAND ${ASSET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/make_fonts.py ${_asset_manifest} ${_asset_out}
  COMMAND ${CMAKE_COMMAND} -E touch ${_asset_stamps}/fonts
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_fonts.py ${_asset_manifest} ${_asset_font_sources}
  COMMENT "Making the game's fonts"
  VERBATIM)

# The asset tool's steps after the fonts: pictures and sounds.
function(asset_tool_step step comment)
  add_custom_command(
    OUTPUT ${_asset_stamps}/${step}
    COMMAND $<TARGET_FILE:assettool> ${_asset_manifest} ${_asset_out} ${_asset_out} ${step} ${_asset_jobs}
    COMMAND ${CMAKE_COMMAND} -E touch ${_asset_stamps}/${step}
    DEPENDS assettool ${_asset_manifest} ${_asset_stamps}/fonts
    COMMENT "${comment}"
    VERBATIM)
endfunction()
asset_tool_step(pictures "Drawing the game's pictures")
asset_tool_step(sounds "Making the game's sounds and voices")

add_custom_target(assets ALL DEPENDS ${_asset_stamps}/fonts ${_asset_stamps}/pictures ${_asset_stamps}/sounds)

# The game loads these at start-up: building it builds them.
if(TARGET zandrelle)
  add_dependencies(zandrelle assets)
endif()

# The asset tests read the manifest through the tool's own code; their target is made after
# this file is included, so the link is added once the directory is done.
function(_assets_link_tests)
  if(TARGET assets_tests)
    target_link_libraries(assets_tests PRIVATE assetkit)
  endif()
endfunction()
cmake_language(DEFER CALL _assets_link_tests)
