# The source list's painting (row geometry, highlights, the disclosure
# triangle, artwork), its mouse and keys through the offscreen canvas, and the
# play log's listening sessions. Grabs to build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_sourcedraw_tests LABELS ui ui-library-panels
  SOURCES sessions_test.cpp sessionrows_test.cpp sourcedraw_test.cpp sourceinput_test.cpp
  LIBS gui_test_main zapp)
