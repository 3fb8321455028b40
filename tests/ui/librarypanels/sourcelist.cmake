# The source list: loading its rows from a fixture library and its special
# lists, selection through QTest clicks on an offscreen canvas, selecting by
# view, the history and the common slots.
zembrio_add_test(ui_librarypanels_sourcelist_tests LABELS ui ui-library-panels
  SOURCES sourcelistload_test.cpp sourcelistselect_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_librarypanels_sourcelist_tests zembrio_resources)
