# Pro Test analysis: the summary, the edge calculator and dice-set
# optimiser, the copy of dice sets to a betting system, and the solver.
# The computations are a library of their own without widgets, which the
# wizards use too and GoogleTest checks; the dialogs are thin layers on it.
add_library(rolvane_pro_test STATIC
  pro_test/dice_set_expectations.cpp
  pro_test/dice_set_optimizer.cpp
  pro_test/optimal_set_lists.cpp
  pro_test/pro_test_solver.cpp
  pro_test/pro_test_summary.cpp)
target_include_directories(rolvane_pro_test PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(rolvane_pro_test PUBLIC rolvane_settings tumblecore)
target_link_libraries(rolvane_analysis PUBLIC rolvane_pro_test)

rolvane_add_gtests(pro_test_analysis_tests
  SOURCES
    pro_test/tests/binomial_reference.cpp
    pro_test/tests/dice_set_expectations_test.cpp
    pro_test/tests/dice_set_optimizer_test.cpp
    pro_test/tests/optimal_set_lists_test.cpp
    pro_test/tests/pro_test_solver_test.cpp
    pro_test/tests/pro_test_summary_test.cpp
  LIBS rolvane_pro_test)

# The dialogs and their place in the main window.
target_sources(rolvane_analysis PRIVATE
  pro_test/dialog_support.cpp
  pro_test/pro_test_tools.cpp
  pro_test/win_copy_dice_sets.cpp
  pro_test/win_ktest_edge_calc.cpp
  pro_test/win_pro_test_solver.cpp
  pro_test/win_pro_test_summary.cpp)

# Flows of the dialogs: GoogleTest with Qt Test's input simulation on the
# offscreen platform, on a started main window with the real engine and
# flat module.
rolvane_add_window_tests(pro_test_dialog_tests
  SOURCES pro_test/tests/pro_test_dialogs_test.cpp
  LIBS rolvane_analysis
  DEPENDS velmora
  DEFINITIONS ROLVANE_VELMORA_PATH="$<TARGET_FILE:velmora>")

# Pictures of the dialogs for a look by eye: not a test, run by hand under a
# display (xvfb-run) with a folder for the pictures.
add_executable(pro_test_screenshots EXCLUDE_FROM_ALL pro_test/tests/pro_test_screenshots.cpp)
target_link_libraries(pro_test_screenshots PRIVATE rolvane_analysis rolvane_window_test_support)
add_dependencies(pro_test_screenshots pondrel)
