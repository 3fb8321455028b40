# The preferences window on the started program by synthetic clicks: the
# selected page row, the "Misc" tables' stores and Cancel, Done with another
# output on the JACK server's outputs, the page the menu reopens. Grabs to
# build/screens/ui-preferences/.
zembrio_add_test(ui_preferences_window_tests LABELS ui ui-preferences
  SOURCES prefs/preferenceswindow_test.cpp
  LIBS gui_test_main zapp zuidialogs
  FIXTURES jack)
add_dependencies(ui_preferences_window_tests zembrio_resources vorta)
