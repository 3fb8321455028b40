# The main playlist list and the playlist source list: its locked rows over fake decks in each mix mode,
# the pause armed from the special entries after the current entry, the
# removal of the temporary fade-out entry, the prelisten mark and the caption
# of the empty list, on an offscreen canvas with the generated skin. Grabs to
# build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_lists_tests LABELS ui ui-library-panels
  SOURCES sublist_test.cpp playlistmenu_test.cpp playlistmenuload_test.cpp tlist_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_librarypanels_lists_tests zembrio_resources)
