# The artworks store: its file, items, picture cache, lookup, scan, the
# artwork index file and the iTunes artwork cache files.
zembrio_add_test(pictures_artwork_store_tests LABELS pictures artwork
  SOURCES artwork/store_test.cpp artwork/filedamage_test.cpp artwork/cache_test.cpp artwork/sources_test.cpp artwork/scan_test.cpp artwork/index_test.cpp
  LIBS gui_test_main zapp zpictures)
# The tag reader of the scan's sources binds the bundle's engine.
add_dependencies(pictures_artwork_store_tests vorta)
