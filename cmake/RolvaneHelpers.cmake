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

# rolvane_add_qt_tests(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable for dialogs: it runs under a QApplication on the
# offscreen platform.
function(rolvane_add_qt_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rolvane_dialog_test_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rolvane_add_bet_module(<target> SOURCES <files...> LIBS <targets...> [UI_DIR <dir>]):
# a plug-in BetModules/<target>.so that finds the program's libraries in lib/.
# The sources are compiled once into <target>_objects (include dir src/),
# linked as the plug-in and as the static archive <target>_static that the
# tests use to reach the instance class behind the entries. With UI_DIR the
# module has dialogs: their .ui files there are built into the module.
function(rolvane_add_bet_module target)
  cmake_parse_arguments(ARG "" "UI_DIR" "SOURCES;LIBS" ${ARGN})
  add_library(${target}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${target}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${target}_objects PUBLIC ${ARG_LIBS})
  if(ARG_UI_DIR)
    if(NOT TARGET Qt6::Widgets)
      message(FATAL_ERROR "The betting module ${target} needs Qt 6 Widgets for its dialogs")
    endif()
    set_target_properties(${target}_objects PROPERTIES
      AUTOMOC ON
      AUTOUIC ON
      AUTOUIC_SEARCH_PATHS ${ARG_UI_DIR})
    # The dialogs' headers include their generated ui_*.h; tests reach them too.
    target_include_directories(${target}_objects PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_objects_autogen/include)
  endif()

  add_library(${target} MODULE $<TARGET_OBJECTS:${target}_objects>)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ROLVANE_MODULE_DIR}
    BUILD_RPATH "$ORIGIN/../lib")
  # Nothing of the static libraries a module carries is exported: besides
  # keeping the interface to the entries, this keeps the module unloadable
  # (exported unique symbols of template statics would pin it in memory).
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)

  add_library(${target}_static STATIC $<TARGET_OBJECTS:${target}_objects>)
  target_link_libraries(${target}_static PUBLIC ${target}_objects)
endfunction()

# rolvane_add_fuzzer(<name> SOURCES <files...> LIBS <targets...> CORPUS <dir>)
# A libFuzzer target fuzz/<name>, built only with -DROLVANE_FUZZ=ON (clang).
# Its seed files live in the repository in CORPUS; tools/fuzz.sh finds them
# through the fuzz/<name>.corpus file written beside the target.
function(rolvane_add_fuzzer name)
  if(NOT ROLVANE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.corpus "${ARG_CORPUS}\n")
endfunction()

# rolvane_use_window_forms(<target>): the target's windows take their forms
# from the program's shared .ui files; the generated ui_*.h headers are part
# of the windows' headers, so their folder is public.
function(rolvane_use_window_forms target)
  set_target_properties(${target} PROPERTIES
    AUTOMOC ON
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS ${ROLVANE_UI_DIR})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
endfunction()

# rolvane_add_window_tests(<name> SOURCES <files...> LIBS <targets...>
#                          [INCLUDES <dirs...>] [DEPENDS <targets...>] [DEFINITIONS <defs...>])
# GoogleTest of the main program's windows, with a QApplication (the test
# main and the test program folder of tests/support) on Qt's offscreen
# platform, against the real engine and flat module.
function(rolvane_add_window_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;INCLUDES;DEPENDS;DEFINITIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rolvane_window_test_support rolvane_dialog_test_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} pondrel rolvane_shipped_documents ${ARG_DEPENDS})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# rolvane_keep_qt_loaded(<target>): a test program that loads and unloads the
# betting modules, which bring Qt and its libraries, keeps those loaded for
# its whole life. Unloaded with a module, a library such as Qt's OpenMP
# runtime would leave behind the bytes it keeps for the life of a process,
# and the leak checker would count them as lost.
function(rolvane_keep_qt_loaded target)
  if(TARGET Qt6::Widgets)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
  endif()
endfunction()
