# The main window's editing: the wave views and the transition editor panel
# of the main window, the placement edit mode with QTest drags on an
# offscreen canvas, and the placement palette's standard controls. Grabs to
# build/screens/ui-main-window/.
zembrio_add_test(ui_mainwindow_editing_tests LABELS ui ui-main-window
  SOURCES editingpanels_test.cpp placementmode_test.cpp placementpalette_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainwindow_editing_tests zembrio_resources)
