# Quitting and saving, the settings folders as a whole and the small
# services, against the recording stand-in engine, with the quit question on
# the real dialog; grabs to build/screens/app-lifecycle/.
zembrio_add_test(app_lifecycle_quit_tests LABELS app-lifecycle fault-review
  SOURCES quitting_test.cpp settingsreset_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs)
zembrio_use_vorta_standin(app_lifecycle_quit_tests vorta_standin)
add_dependencies(app_lifecycle_quit_tests zembrio_resources)
