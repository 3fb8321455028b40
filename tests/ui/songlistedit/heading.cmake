# The column heading over a song list driven by QTest on an offscreen canvas
# with the generated skin: resizing from its separators, sorting by clicks,
# the end button, the resize pointer, its pictures and pieces; the list's
# column sizing and the index letters for the alphabet bar. Grabs to
# build/screens/ui-songlist-edit/.
zembrio_add_test(ui_songlistedit_heading_tests LABELS ui ui-songlist-edit
  SOURCES heading/headinginteraction_test.cpp heading/headingdrawing_test.cpp heading/columnsizing_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_heading_tests zembrio_resources)
