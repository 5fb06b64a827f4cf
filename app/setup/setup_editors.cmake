# The simulation options, craps game settings (with the bet odds) and table
# spots editors, with their tests. Included by this folder's CMakeLists.txt.
target_sources(rolvane_setup PRIVATE
  editor_dialogs.cpp
  form_numbers.cpp
  list_dialogs.cpp
  setup_editor_commands.cpp
  sim_settings_form.cpp
  spot_records.cpp
  table_rules_form.cpp
  win_edit_spot.cpp
  win_edit_walkup.cpp
  win_odds.cpp
  win_settings_craps.cpp
  win_settings_sim.cpp
  win_spots.cpp)

# The forms' computations: no window involved.
rolvane_add_gtests(setup_forms_tests
  SOURCES tests/setup_forms_test.cpp
  LIBS rolvane_setup)

# The editors' flows from the main window's menu, on the offscreen platform,
# against the real engine and flat module.
rolvane_add_window_tests(setup_editors_tests
  SOURCES tests/setup_editors_test.cpp tests/spot_editors_test.cpp
  INCLUDES ${CMAKE_CURRENT_SOURCE_DIR}/tests
  LIBS rolvane_setup)

# Pictures of the editors for a look by eye: run by hand under a display
# (xvfb-run) with a folder for the pictures; not a test.
add_executable(setup_editors_screenshots EXCLUDE_FROM_ALL tests/setup_editors_screenshots.cpp)
target_link_libraries(setup_editors_screenshots PRIVATE rolvane_setup rolvane_window_test_support)
add_dependencies(setup_editors_screenshots pondrel)
