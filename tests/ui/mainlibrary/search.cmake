# The library search through the search field's keys and the tab strip on a
# manual clock, the keyboard focus between the library list and the main
# playlist with the moves to and from Requests, and the list metrics the
# layout pass gives every list of the window.
zembrio_add_test(ui_mainlibrary_search_tests LABELS ui ui-library-import
  SOURCES search/search_test.cpp search/listfocus_test.cpp search/listmetrics_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "AListKeyAfterAFocusSwitch")
target_include_directories(ui_mainlibrary_search_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_mainlibrary_search_tests zembrio_resources)
