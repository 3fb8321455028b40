# The playlist view: its record with copies, updates, reset and the loaded
# baseline; its search parsing and clearing; the searches playlist, unique
# playlist names, the gathered playlist of a folder (with damaged parent ids),
# saving the main playlist under a name and the now-playing deck.
zembrio_add_test(ui_songlist_views_tests LABELS ui ui-songlist
  SOURCES viewrecord_test.cpp viewsearch_test.cpp specialplaylists_test.cpp
  LIBS gui_test_main zapp)
