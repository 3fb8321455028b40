# The song list's row editing: insertion, moves and removals around the
# locked rows with their undo states, the main playlist's special entries,
# start entry and automatic removals, the status line and the alphabet jump.
zembrio_add_test(ui_songlist_edit_tests LABELS ui ui-songlist
  SOURCES edit_test.cpp special_test.cpp status_test.cpp
  LIBS gui_test_main zapp)
