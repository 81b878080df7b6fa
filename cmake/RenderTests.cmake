# The render tests run the desktop executable (under Xvfb, and headless), so it must be built
# first. Include after the test targets are defined.
if(TARGET render_tests AND TARGET zandrelle)
  add_dependencies(render_tests zandrelle)
endif()

# Quitting while the display goes away (a logout), and when another program destroys the window
# (xdotool), under a real X server; without Xvfb it fails.
if(BUILD_TESTING AND TARGET zandrelle)
  add_test(NAME DesktopRun.QuitsPromptlyWhenToldToAndWhenTheDisplayGoes
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/render/quit_with_display.sh $<TARGET_FILE:zandrelle> ${ASSET_DIR})
  set_tests_properties(DesktopRun.QuitsPromptlyWhenToldToAndWhenTheDisplayGoes PROPERTIES TIMEOUT 300)
endif()

# The test-entry tests run the executable too.
if(TARGET testing_tests AND TARGET zandrelle)
  add_dependencies(testing_tests zandrelle)
endif()
