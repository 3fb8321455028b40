# Playlist views: their display names and browser lines, comparisons of two
# views and of a view with its last load, the search memo, the folder
# entries handed to the library add before a load, and the message a song
# list draws over an empty search result (pixels read from the offscreen
# canvas; grab build/screens/ui-songlist-edit/noresults.png).
zembrio_add_test(ui_songlistedit_views_tests LABELS ui ui-songlist-edit
  SOURCES views/viewnames_test.cpp views/viewcompare_test.cpp views/checkfilebrowser_test.cpp
          views/noresults_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_views_tests zembrio_resources)
