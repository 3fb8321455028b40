# The last start-up steps in the test process, against the recording
# stand-in engine: the iTunes and iPod readers, the main window made ready
# and shown with its timers and threads, the overlay rotation, the playlist
# backups check, the notes window and the help command. Grabs to
# build/screens/app-lifecycle/.
zembrio_add_test(app_startup_last_tests LABELS app-lifecycle
  SOURCES laststeps_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs ztools)
zembrio_use_vorta_standin(app_startup_last_tests vorta_standin)
add_dependencies(app_startup_last_tests zembrio_resources)
