# rolvane_add_gtests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per component, registered with ctest.
function(rolvane_add_gtests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rolvane_add_bet_module(<target> <sources...>): a plug-in in BetModules/ that
# finds the program's libraries in lib/.
function(rolvane_add_bet_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ROLVANE_MODULE_DIR}
    BUILD_RPATH "$ORIGIN/../lib")
endfunction()
