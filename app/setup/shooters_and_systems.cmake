# The shooters editor and the betting systems editor. Their array
# operations, names and the shooter form's checks need no widget: the
# GoogleTest tests drive them directly.
add_library(rolvane_setup_records STATIC
  ${CMAKE_CURRENT_LIST_DIR}/setup_arrays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shooter_form.cpp)
target_include_directories(rolvane_setup_records PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rolvane_setup_records PUBLIC rolvane_settings tumblecore rolvane_contract)

rolvane_add_gtests(setup_records_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_arrays_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/shooter_form_test.cpp
  LIBS rolvane_setup_records)

target_sources(rolvane_setup PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/shooters_and_systems_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_name_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_bet_systems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_edit_shooter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_new_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_rename_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_shooters.cpp)
target_link_libraries(rolvane_setup PUBLIC rolvane_setup_records)

rolvane_add_window_tests(setup_editors_window_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/bet_systems_editor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/record_limit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/shooters_editor_test.cpp
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/tests
  LIBS rolvane_setup)

# Pictures of the dialogs for a look by eye; built on request only.
add_executable(shooters_and_systems_screenshots EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/tests/shooters_and_systems_screenshots.cpp)
target_link_libraries(shooters_and_systems_screenshots PRIVATE rolvane_setup rolvane_window_test_support)
add_dependencies(shooters_and_systems_screenshots pondrel)
