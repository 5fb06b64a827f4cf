# The shooters editor and the betting systems editor. Their array
# operations, names and the shooter form's checks need no widget: the
# GoogleTest tests drive them directly.
add_library(rolvane_setup_records STATIC
  ${CMAKE_CURRENT_LIST_DIR}/setup_arrays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shooter_form.cpp)
target_include_directories(rolvane_setup_records PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rolvane_setup_records PUBLIC rolvane_settings tumblecore rolvane_contract)

rolvane_add_gtests(setup_records_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_arrays_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/setup_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/shooter_form_test.cpp
  LIBS rolvane_setup_records)
