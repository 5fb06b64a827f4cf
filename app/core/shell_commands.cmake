# The main window's commands and shell services, the help window, the
# risk-of-ruin run and the shell dialogs, with the help pages and recording
# sheets they open. Included by this folder's CMakeLists.txt.

target_sources(rolvane_app PRIVATE
  dialogs/dice_picture.cpp
  dialogs/digit_boxes.cpp
  dialogs/up_down.cpp
  dialogs/win_about.cpp
  dialogs/win_clear_settings.cpp
  dialogs/win_first_help.cpp
  dialogs/win_first_time.cpp
  dialogs/win_warning.cpp
  dialogs/whole_number_text.cpp
  help/help_topics.cpp
  help/help_window.cpp
  mainwindow/main_menu.cpp
  mainwindow/main_window_commands.cpp
  mainwindow/settings_file_commands.cpp
  ror/ror_progress.cpp
  ror/ror_setup_form.cpp
  ror/run_ror_simulation.cpp
  ror/win_ror_setup.cpp
  ror/win_ror_sim.cpp
  shell/desktop_programs.cpp
  shell/file_dialogs.cpp
  shell/modal_dialog.cpp
  shell/program_start.cpp
  shell/recording_sheets.cpp
  shell/tossbook.cpp
  shell/viewing_copy.cpp)

# Help pages go to the program folder's help/; the recording sheets are
# written into the program folder by sheets/.
file(GLOB ROLVANE_HELP_PAGES CONFIGURE_DEPENDS ${ROLVANE_HELP_PAGES_DIR}/*)
set(ROLVANE_SHIPPED_DOCUMENTS)
foreach(page ${ROLVANE_HELP_PAGES})
  get_filename_component(name ${page} NAME)
  list(APPEND ROLVANE_SHIPPED_DOCUMENTS ${CMAKE_BINARY_DIR}/help/${name})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/help/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${CMAKE_BINARY_DIR}/help/${name}
    DEPENDS ${page})
endforeach()
add_custom_target(rolvane_shipped_documents ALL DEPENDS ${ROLVANE_SHIPPED_DOCUMENTS}
  COMMENT "Copying the help pages")
add_dependencies(rolvane_shipped_documents rolvane_recording_sheet_files)


# Tests of the commands, the help, the risk-of-ruin run and the shell
# dialogs: GoogleTest with Qt Test's input simulation on the offscreen
# platform, against the real engine and flat module.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/help_test.cpp)
  add_executable(shell_tests
    tests/help_test.cpp
    tests/main_window_commands_test.cpp
    tests/ror_run_test.cpp
    tests/ror_setup_test.cpp
    tests/settings_file_commands_test.cpp
    tests/shell_dialogs_test.cpp
    tests/shell_services_test.cpp
    tests/whole_number_text_test.cpp)
  target_include_directories(shell_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(shell_tests PRIVATE rolvane_window_test_support rolvane_dialog_test_main rolvane_test_settings_path
    rolvane_test_named_pipe)
  set_target_properties(shell_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(shell_tests pondrel rolvane_shipped_documents)
  target_compile_definitions(shell_tests PRIVATE ROLVANE_SHEETS_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(shell_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Pictures of the windows for a look by eye: not a test, run by hand under a
# display (xvfb-run) with a folder for the pictures.
if(TARGET shell_tests)
  add_executable(shell_screenshots EXCLUDE_FROM_ALL tests/shell_screenshots.cpp)
  target_include_directories(shell_screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(shell_screenshots PRIVATE rolvane_window_test_support)
  add_dependencies(shell_screenshots pondrel)
endif()
