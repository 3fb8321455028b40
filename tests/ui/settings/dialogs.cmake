# The dialog entry points of the settings on the real value dialog, text
# list editor and single-location chooser, driven by QTest keys and clicks;
# the notes export's bytes through a replaced chooser; the open-failed list
# reaching the real open-failed window; and the small services, with the
# real engine for the engine text check; grabs to build/screens/ui-settings/.
zembrio_add_test(ui_settings_dialogs_tests LABELS ui ui-settings
  SOURCES valuedialogs_test.cpp notesexport_test.cpp openfailed_test.cpp smallservices_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists zuidialogs zuilibrary)
add_dependencies(ui_settings_dialogs_tests zembrio_resources vorta)
