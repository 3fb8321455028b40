# New playlists and folders and renaming playlists from the main window:
# the real source list over a small library on an offscreen canvas with the
# generated skin, the shared name window answered with QTest keys and
# clicks, its confirmation run through the main window's action buffer.
# Grabs to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_playlists_tests LABELS ui ui-library-import
  SOURCES playlists/newplaylists_test.cpp playlists/renameplaylist_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainlibrary_playlists_tests zembrio_resources)
