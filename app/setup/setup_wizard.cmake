# The setup wizard. Its in-memory tag lines and the configuring of a flat
# betting system through them serve the Pro Test wizard too, so they are a
# library of their own that needs nothing of the windows.
add_library(rolvane_wizard_line STATIC
  ${CMAKE_CURRENT_LIST_DIR}/flat_system_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wizard_line.cpp)
target_include_directories(rolvane_wizard_line PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rolvane_wizard_line PUBLIC rolvane_datafile rolvane_contract pondrel_tag_names)

# The wizard's walk, checks and the building of the new setup, without a
# widget: the GoogleTest tests drive them directly.
add_library(rolvane_setup_wizard_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_flow.cpp)
# The page results are the wizard pages' own (a header of the main program's dialogs).
target_include_directories(rolvane_setup_wizard_core PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/app/core)
target_link_libraries(rolvane_setup_wizard_core PUBLIC
  rolvane_wizard_line rolvane_settings rolvane_datafile tumblecore rolvane_contract pondrel_tag_names)

rolvane_add_gtests(setup_wizard_core_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_wizard_build_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_wizard_checks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_wizard_flow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/wizard_line_test.cpp
  LIBS rolvane_setup_wizard_core rolvane_module_loader)
add_dependencies(setup_wizard_core_tests pondrel)
rolvane_keep_qt_loaded(setup_wizard_core_tests)
target_compile_definitions(setup_wizard_core_tests PRIVATE ROLVANE_PROGRAM_FOLDER="${CMAKE_BINARY_DIR}")

# The pages and the wizard that shows them.
target_sources(rolvane_setup PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_done.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_game.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_num_shooters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_shooter_bet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_shooter_pro_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_shooter_type.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_wizard_welcome.cpp)
target_link_libraries(rolvane_setup PUBLIC rolvane_setup_wizard_core)

rolvane_add_window_tests(setup_wizard_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/setup_wizard_window_test.cpp
  LIBS rolvane_setup)

# Pictures of the pages for a look by eye; built on request only.
add_executable(setup_wizard_screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/tests/setup_wizard_screenshots.cpp)
target_link_libraries(setup_wizard_screenshots PRIVATE rolvane_setup rolvane_window_test_support)
