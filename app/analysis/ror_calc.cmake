# The risk-of-ruin calculators: the formulas and searches, the two pages and
# their dialog, with their tests. Included by this folder's CMakeLists.txt.
target_sources(rolvane_analysis PRIVATE
  rorcalc/db_page.cpp
  rorcalc/double_barrier_solve.cpp
  rorcalc/install_ror_calc.cpp
  rorcalc/ror_inputs.cpp
  rorcalc/ror_math.cpp
  rorcalc/sb_page.cpp
  rorcalc/single_barrier_solves.cpp
  rorcalc/win_ror_calc.cpp)

# The numbers and the page logic: no window needed.
rolvane_add_gtests(ror_calc_tests
  SOURCES tests/ror_math_test.cpp tests/ror_solves_test.cpp
  LIBS rolvane_analysis)

# The dialog flows, on the offscreen platform with a QApplication.
add_executable(ror_calc_dialog_tests
  ${PROJECT_SOURCE_DIR}/app/core/tests/test_main.cpp
  ${PROJECT_SOURCE_DIR}/app/core/tests/test_program_folder.cpp
  tests/win_ror_calc_test.cpp)
target_include_directories(ror_calc_dialog_tests PRIVATE ${PROJECT_SOURCE_DIR}/app/core/tests)
target_link_libraries(ror_calc_dialog_tests PRIVATE rolvane_analysis Qt6::Test GTest::gtest)
set_target_properties(ror_calc_dialog_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(ror_calc_dialog_tests pondrel rolvane_shipped_documents)
target_compile_definitions(ror_calc_dialog_tests PRIVATE
  ROLVANE_PONDREL_PATH="$<TARGET_FILE:pondrel>"
  ROLVANE_STARTUP_FILE="${PROJECT_SOURCE_DIR}/resources/startup.dat"
  ROLVANE_HELP_SOURCE_DIR="${PROJECT_SOURCE_DIR}/resources/help")
gtest_discover_tests(ror_calc_dialog_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Pictures of both pages for a look by eye: run by hand under a display.
add_executable(ror_calc_screenshots EXCLUDE_FROM_ALL tests/ror_calc_screenshots.cpp)
target_include_directories(ror_calc_screenshots PRIVATE ${PROJECT_SOURCE_DIR}/app/core/tests)
target_link_libraries(ror_calc_screenshots PRIVATE rolvane_analysis Qt6::Test)
