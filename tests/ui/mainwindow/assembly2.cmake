# The last two construction stages of the main window on a fixture window
# with the generated skin: the third stage's wiring, the fourth's completion,
# a failing step leaving the window unconstructed, and the refresh hook.
# Grabs to build/screens/ui-main-window/.
zembrio_add_test(ui_mainwindow_assembly2_tests LABELS ui ui-main-window
  SOURCES assembly2_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainwindow_assembly2_tests zembrio_resources vorta)
