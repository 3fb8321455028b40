# The crash log in the desktop log and the settings folder's log, with the
# repair after start-up on offscreen windows; the play-log clean-up; the
# online version check against a local HTTP server on 127.0.0.1; the Help
# menu's handlers. Grabs to build/screens/app-lifecycle/.
zembrio_add_test(app_lifecycle_crashlog_tests LABELS app-lifecycle
  SOURCES crashlog_test.cpp playlogcleanup_test.cpp versioncheck_test.cpp
          helpmenu_test.cpp
  LIBS gui_test_main zapp zuimain zuidialogs)
add_dependencies(app_lifecycle_crashlog_tests zembrio_resources)
