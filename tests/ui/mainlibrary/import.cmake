# The folder import of the main window on the started program (the real
# window, its timers and worker thread, offscreen): a dropped folder behind
# the progress window, Stop, the inserts into a target playlist, the save
# after a large import, a failing run, requests in line, and what a drop of
# file-browser entries hands on. Grabs to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_import_tests LABELS ui ui-library-import
  SOURCES import/importwindow_test.cpp import/importrules_test.cpp import/dragadd_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainlibrary_import_tests zembrio_resources vorta)
