# The import of recorded rolls from the Tossbook: its data file and its
# handheld database (through Glimreel), the handheld user lookup, and the
# three import dialogs. Included by this folder's CMakeLists.txt.
target_sources(rolvane_analysis PRIVATE
  rollimport/handheld_roll_database.cpp
  rollimport/handheld_users.cpp
  rollimport/import_tossbook_shooter.cpp
  rollimport/palm_user.cpp
  rollimport/recorder_file.cpp
  rollimport/tossbook_data.cpp
  rollimport/win_choose_tossbook.cpp
  rollimport/win_import_shooter.cpp)
target_link_libraries(rolvane_analysis PUBLIC glimreel rolvane_datafile rolvane_handheld_sync ${CMAKE_DL_LIBS})
# The handheld desktop's stand-ins sit in the program folder beside the program.
add_dependencies(rolvane_analysis handheld_condmgr handheld_userdata)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/rollimport/tests/roll_data_test.cpp)
  include(rollimport/tests/roll_import_tests.cmake)
endif()

foreach(fuzzer recorder handheld_database)
  rolvane_add_fuzzer(roll_import_${fuzzer}_fuzzer
    SOURCES rollimport/fuzz/${fuzzer}_fuzzer.cpp
    LIBS rolvane_analysis rolvane_fuzz_support
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/rollimport/fuzz/${fuzzer}_corpus)
endforeach()
