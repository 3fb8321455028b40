# The missing-files tools on real offscreen windows: the checker's steps and
# records, the missing files window and its choices, the folder relocate
# window and the single relocate window of a playlist document, driven by
# QTest clicks and keys with a scripted chooser. Grabs to
# build/screens/ui-documents/.
zembrio_add_test(ui_libraryextras_missing_tests LABELS ui ui-playlist-files ui-documents
  SOURCES missing/missingcheck_test.cpp missing/relocatewindows_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_missing_tests zembrio_resources vorta)
