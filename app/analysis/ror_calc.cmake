# The risk-of-ruin calculators: the formulas and searches, the two pages and
# their dialog, with their tests. Included by this folder's CMakeLists.txt.
target_sources(rolvane_analysis PRIVATE
  rorcalc/double_barrier_page.cpp
  rorcalc/double_barrier_solve.cpp
  rorcalc/install_ror_calc.cpp
  rorcalc/ror_inputs.cpp
  rorcalc/ror_math.cpp
  rorcalc/single_barrier_page.cpp
  rorcalc/single_barrier_solves.cpp
  rorcalc/win_ror_calc.cpp)

# The numbers and the page logic: no window needed.
rolvane_add_gtests(ror_calc_tests
  SOURCES rorcalc/tests/ror_math_test.cpp rorcalc/tests/ror_solves_test.cpp
  LIBS rolvane_analysis)

# The dialog flows, on the offscreen platform with a QApplication.
rolvane_add_window_tests(ror_calc_dialog_tests
  SOURCES rorcalc/tests/win_ror_calc_test.cpp
  LIBS rolvane_analysis)

# Pictures of both pages for a look by eye: run by hand under a display.
add_executable(ror_calc_screenshots EXCLUDE_FROM_ALL rorcalc/tests/ror_calc_screenshots.cpp)
target_link_libraries(ror_calc_screenshots PRIVATE rolvane_analysis rolvane_window_test_support)
