# The render tests run the desktop executable (under Xvfb, and headless), so it must be built
# first. Include after the test targets are defined.
if(TARGET render_tests AND TARGET zandrelle)
  add_dependencies(render_tests zandrelle)
endif()
