# Adding list entries to the main playlist, to playlists and to the decks on
# the library panel offscreen with the generated skin: the library selection
# through the list keys, the decks' entries placed when the automatic mix
# takes over and the slow pass's hand change, saving the shown list through
# the name window and the action buffer, the real-time auto list and the
# playlist auto-save's gate. Grabs to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_adding_tests LABELS ui ui-library-import
  SOURCES adding/libraryadding_test.cpp adding/placement_test.cpp adding/mainplaylistsave_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainlibrary_adding_tests zembrio_resources)
# The whole program on the JACK server: the menus' deck loads and the
# placement of both decks' entries when the automatic mix takes over.
zembrio_add_test(ui_mainlibrary_adding_jack_tests LABELS ui ui-library-import
  SOURCES adding/menuload_jack_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainlibrary_adding_jack_tests zembrio_resources vorta)
