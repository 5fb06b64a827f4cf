# The betting modules' dialogs run from the program: the services table the
# program hands its modules, tested with both real modules loaded.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/module_dialogs_test.cpp)
  add_executable(module_dialogs_tests
    tests/test_main.cpp
    tests/test_program_folder.cpp
    tests/module_dialogs_test.cpp)
  target_include_directories(module_dialogs_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(module_dialogs_tests PRIVATE rolvane_app Qt6::Test GTest::gtest ${CMAKE_DL_LIBS})
  set_target_properties(module_dialogs_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(module_dialogs_tests pondrel velmora orvalin rolvane_shipped_documents)
  target_compile_definitions(module_dialogs_tests PRIVATE
    ROLVANE_PONDREL_PATH="$<TARGET_FILE:pondrel>"
    ROLVANE_VELMORA_PATH="$<TARGET_FILE:velmora>"
    ROLVANE_ORVALIN_PATH="$<TARGET_FILE:orvalin>"
    ROLVANE_STARTUP_FILE="${PROJECT_SOURCE_DIR}/resources/startup.dat"
    ROLVANE_HELP_SOURCE_DIR="${PROJECT_SOURCE_DIR}/resources/help")
  gtest_discover_tests(module_dialogs_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Pictures of the modules' dialogs for a look by eye: not a test, run by hand
# under a display (xvfb-run) with a folder for the pictures.
if(TARGET module_dialogs_tests)
  add_executable(module_screenshots EXCLUDE_FROM_ALL tests/module_screenshots.cpp)
  target_include_directories(module_screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(module_screenshots PRIVATE rolvane_module_loader Qt6::Widgets Qt6::Test)
  set_target_properties(module_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(module_screenshots pondrel velmora)
endif()

# The services hand texts out by the modules' own buffer rule.
target_link_libraries(rolvane_app PRIVATE rolvane_module_support)
