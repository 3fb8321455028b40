# The play logs: the daily day files written from the recently-played list
# (in a temporary logging folder, the locale pinned for the short time).
zembrio_add_test(ui_mainlibrary_logs_tests LABELS ui ui-library-import
  SOURCES logs/dailyplaylogs_test.cpp
  LIBS gui_test_main zapp)
# On the constructed window over the recording stand-in engine with a manual
# clock: every counted play reaching the recently-played list and the
# session, the daily logs from the slow event and "Clear Play Log", and the
# now-playing file with its removal at quit.
zembrio_add_test(ui_mainlibrary_logswindow_tests LABELS ui ui-library-import
  SOURCES logs/recentplays_test.cpp logs/logswindow_test.cpp logs/nowplayingfile_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_mainlibrary_logswindow_tests vorta_standin)
add_dependencies(ui_mainlibrary_logswindow_tests zembrio_resources)
