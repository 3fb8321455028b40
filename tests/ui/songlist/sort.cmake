# The sort helper, the sort keys of list entries, the song list's sort and
# the accessors of its entries.
zembrio_add_test(ui_songlist_sort_tests LABELS ui ui-songlist
  SOURCES intgroup_test.cpp sortkeys_test.cpp songlistsort_test.cpp songlistentries_test.cpp
          sortedload_test.cpp
  LIBS gui_test_main zapp)
