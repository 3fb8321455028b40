# The column browser: values and counts per column, choices narrowing the
# list and the columns to the right through QTest clicks on an offscreen
# canvas, the count threshold, the column layout by the tab's flags,
# scrolling, the context menu's choices and the release. Grabs to
# build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_browser_tests LABELS ui ui-library-panels
  SOURCES browser_test.cpp browserlayout_test.cpp
  LIBS gui_test_main zapp)
