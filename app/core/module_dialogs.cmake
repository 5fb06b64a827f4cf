# The betting modules' dialogs run from the program: the services table the
# program hands its modules, tested with both real modules loaded.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/module_dialogs_test.cpp)
  rolvane_add_window_tests(module_dialogs_tests
    SOURCES tests/module_dialogs_test.cpp
    LIBS rolvane_app rolvane_test_support ${CMAKE_DL_LIBS}
    DEPENDS velmora orvalin
    DEFINITIONS
      ROLVANE_VELMORA_PATH="$<TARGET_FILE:velmora>"
      ROLVANE_ORVALIN_PATH="$<TARGET_FILE:orvalin>")
endif()

# Pictures of the modules' dialogs for a look by eye: not a test, run by hand
# under a display (xvfb-run) with a folder for the pictures.
if(TARGET module_dialogs_tests)
  add_executable(module_screenshots EXCLUDE_FROM_ALL tests/module_screenshots.cpp)
  target_link_libraries(module_screenshots PRIVATE rolvane_app rolvane_dialog_test_helpers)
  set_target_properties(module_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(module_screenshots pondrel velmora)
endif()

# The services hand texts out by the modules' own buffer rule.
target_link_libraries(rolvane_app PRIVATE rolvane_module_support)
