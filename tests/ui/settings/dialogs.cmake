# The dialog entry points of the settings on the real value dialog, text
# list editor and single-location chooser, driven by QTest keys and clicks;
# the notes export's bytes through a replaced chooser; the open-failed list
# reaching the real open-failed window; and the small services, with the
# real engine for the engine text check; the command selector's deletion
# of old version folders on the test home's settings root; grabs to build/screens/ui-settings/.
zembrio_add_test(ui_settings_dialogs_tests LABELS ui ui-settings ui-preferences
  SOURCES valuedialogs_test.cpp notesexport_test.cpp openfailed_test.cpp smallservices_test.cpp
          commandselector_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists zuidialogs zuilibrary)
add_dependencies(ui_settings_dialogs_tests zembrio_resources vorta)
