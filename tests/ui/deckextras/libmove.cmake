# Moving playlists and songs between libraries, on the library catalogue
# with the sources panel's lists; and the deck's playlist-files menu on the
# main window's own canvas, offscreen with the generated skin, its choices
# dispatched by the window against the recording stand-in engine. Grab to
# build/screens/ui-deck-extras/.
zembrio_add_test(ui_deckextras_libmove_tests LABELS ui ui-deck-extras
  SOURCES libmove/librarymoves_test.cpp libmove/playlistfilesmenu_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckextras_libmove_tests zembrio_resources vorta)
zembrio_use_vorta_standin(ui_deckextras_libmove_tests vorta_standin)
