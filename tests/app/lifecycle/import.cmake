# The first run's import: the source choice and the file browser driven
# through their buttons and keys, the import thread and its polling timer
# continuing the start-up, against the recording stand-in engine; grabs to
# build/screens/app-lifecycle/.
zembrio_add_test(app_lifecycle_import_tests LABELS app app-lifecycle
  SOURCES startupimport_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs)
zembrio_use_vorta_standin(app_lifecycle_import_tests vorta_standin)
add_dependencies(app_lifecycle_import_tests zembrio_resources)
