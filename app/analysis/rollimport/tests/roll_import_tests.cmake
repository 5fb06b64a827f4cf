# Tests of the roll import: the roll data against files built in the tests
# (GoogleTest), the handheld user lookup against the stand-ins, and the
# import flows through the dialogs on the offscreen platform.
rolvane_add_gtests(roll_data_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/roll_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tossbook_files.cpp
  LIBS rolvane_analysis rolvane_pdb_image rolvane_test_named_pipe)

rolvane_add_window_tests(roll_import_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/handheld_users_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/import_flow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tossbook_files.cpp
  LIBS rolvane_analysis rolvane_pdb_image rolvane_handheld_sync rolvane_test_settings_path
  DEPENDS handheld_condmgr handheld_userdata
  DEFINITIONS
    ROLVANE_CONDMGR_PATH="$<TARGET_FILE:handheld_condmgr>"
    ROLVANE_USERDATA_PATH="$<TARGET_FILE:handheld_userdata>")

# Pictures of the import dialogs for a look by eye: not a test, run by hand
# under a display (xvfb-run) with a folder for the pictures.
add_executable(roll_import_screenshots EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/roll_import_screenshots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tossbook_files.cpp)
target_link_libraries(roll_import_screenshots PRIVATE rolvane_analysis rolvane_pdb_image rolvane_window_test_support)
