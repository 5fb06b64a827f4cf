# The setup wizard. Its in-memory tag lines serve the Pro Test wizard too,
# so they are a library of their own that needs nothing of the windows.
add_library(rolvane_wizard_line STATIC ${CMAKE_CURRENT_LIST_DIR}/wizard_line.cpp)
target_include_directories(rolvane_wizard_line PUBLIC ${CMAKE_CURRENT_LIST_DIR})

# The wizard's walk, checks and the building of the new setup, without a
# widget: the GoogleTest tests drive them directly.
add_library(rolvane_setup_wizard_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_build.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_wizard_flow.cpp)
target_include_directories(rolvane_setup_wizard_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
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
target_compile_definitions(setup_wizard_core_tests PRIVATE ROLVANE_PROGRAM_FOLDER="${CMAKE_BINARY_DIR}")
