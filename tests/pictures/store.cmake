# The artworks store: its file, items, picture cache, lookup, scan, the
# artwork index file and the iTunes artwork cache files.
zembrio_add_test(pictures_artwork_store_tests LABELS pictures artwork
  SOURCES artwork/store_test.cpp
  LIBS gui_test_main zapp zpictures)
