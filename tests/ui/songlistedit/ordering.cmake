# Reordering song lists: moves of the selection, reversal, the
# select-for-later tool, merging split rows, shuffles and separations with
# their shared random source, and the order of the library's playlists.
zembrio_add_test(ui_songlistedit_ordering_tests LABELS ui ui-songlist-edit
  SOURCES ordering/reorder_test.cpp ordering/selectforlater_test.cpp ordering/shuffle_test.cpp
          ordering/playlistsorting_test.cpp
  LIBS gui_test_main zapp)
