# Loading a song list: the entry points and their events, the browser phases,
# the straight and last phases that build the rows, and the translations
# between rows, entries and audio entries.
zembrio_add_test(ui_songlist_load_tests LABELS ui ui-songlist
  SOURCES loading_test.cpp audiorows_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL speed-review FOR_TESTS "AFoldersLevelIsShownWithCopiesOfTheLibrarysEntries")
