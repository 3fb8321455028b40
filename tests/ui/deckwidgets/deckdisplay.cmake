# The deck display (read-outs, marker, title, change test and presses on an
# offscreen canvas) and the deck transport strip (layout, binding, refresh,
# keys and split markers); grabs to build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_display_tests LABELS ui ui-deck-widgets
  SOURCES deckdisplay_test.cpp transportstrip_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_display_tests zembrio_resources vorta)
