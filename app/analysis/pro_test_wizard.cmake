# The Pro Test wizard. Its walk, evaluation, results and the building of
# the new setup need no widget: the GoogleTest tests drive them with a
# scripted page opener.
add_library(rolvane_pro_test_wizard_core STATIC
  pro_test_wizard/pro_test_wizard_build.cpp
  pro_test_wizard/pro_test_wizard_flow.cpp
  pro_test_wizard/pro_test_wizard_results.cpp
  pro_test_wizard/pro_test_wizard_status.cpp)
target_include_directories(rolvane_pro_test_wizard_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/pro_test_wizard)
target_link_libraries(rolvane_pro_test_wizard_core PUBLIC
  rolvane_pro_test rolvane_wizard_common rolvane_settings tumblecore pondrel_tag_names)

rolvane_add_gtests(pro_test_wizard_core_tests
  SOURCES
    pro_test_wizard/tests/pro_test_wizard_build_test.cpp
    pro_test_wizard/tests/pro_test_wizard_flow_test.cpp
    pro_test_wizard/tests/pro_test_wizard_results_test.cpp
    pro_test_wizard/tests/pro_test_wizard_status_test.cpp
  LIBS rolvane_pro_test_wizard_core)

# The pages, the report dialog and the wizard that shows them.
target_sources(rolvane_analysis PRIVATE
  pro_test_wizard/pro_test_wizard.cpp
  pro_test_wizard/win_edge_calc_summary.cpp
  pro_test_wizard/win_wizard_pt_record_pages.cpp
  pro_test_wizard/win_wizard_pt_result_pages.cpp)
target_link_libraries(rolvane_analysis PUBLIC rolvane_pro_test_wizard_core rolvane_wizard_pages)

# The wizard through its real pages on the offscreen platform, with the real
# engine and flat module.
rolvane_add_window_tests(pro_test_wizard_window_tests
  SOURCES pro_test_wizard/tests/pro_test_wizard_window_test.cpp
  LIBS rolvane_analysis)

# Pictures of the pages for a look by eye; built on request only.
add_executable(pro_test_wizard_screenshots EXCLUDE_FROM_ALL pro_test_wizard/tests/pro_test_wizard_screenshots.cpp)
target_link_libraries(pro_test_wizard_screenshots PRIVATE rolvane_analysis rolvane_window_test_support)
