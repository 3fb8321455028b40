# A new playlist from a song list's selection, deleting playlists and
# folders through the question window (real keys and clicks, the answer
# through the action buffer), and the selection's batch BPM detection on the
# bundle's engine with generated WAV files, on the real sources panel.
# Grabs to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_deletes_tests LABELS ui ui-library-import
  SOURCES deletes/playlistfromselection_test.cpp deletes/deleteplaylist_test.cpp deletes/selectionbpm_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_mainlibrary_deletes_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/model)
add_dependencies(ui_mainlibrary_deletes_tests zembrio_resources vorta)
