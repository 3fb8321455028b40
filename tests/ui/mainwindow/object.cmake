# The main window object: its one instance, its platform window's size
# limits, its 54 named controls in their order with their design values,
# its window events through synthetic Qt events, Ready, and the layout
# lock until the window shows its graphics, and that it keeps no record of
# its requests. Grabs to build/screens/ui-main-window/.
zembrio_add_test(ui_mainwindow_object_tests LABELS ui ui-main-window
  SOURCES mawcontrols_test.cpp mawevents_test.cpp mawlife_test.cpp mainview_test.cpp mawnorecords_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "TheShippedWindow")
