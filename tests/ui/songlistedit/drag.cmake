# Drag and drop of song-list rows and source-list rows, driven by QTest
# press, moves and release on offscreen canvases with the manual clock.
# Grabs to build/screens/ui-songlist-edit/.
zembrio_add_test(ui_songlistedit_drag_tests LABELS ui ui-songlist-edit
  SOURCES drag/songlistdrag_test.cpp drag/sourcelistdrag_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_drag_tests zembrio_resources vorta)
