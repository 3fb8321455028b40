# The iTunes library file: its line stream and dates, the reader into songs
# and iTunes playlists and their merge into the library, the watch thread's
# hand-over and switching the iTunes library off.
zembrio_add_test(app_import_itunes_tests LABELS app library-import
  SOURCES itunes/linereader_test.cpp itunes/ituneslibrary_test.cpp itunes/itunesplaylists_test.cpp
          itunes/itunesswitch_test.cpp
  LIBS zapp zuilibrary)
target_compile_definitions(app_import_itunes_tests PRIVATE
  ITUNES_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/itunes-library.xml")
