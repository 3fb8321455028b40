# The deck readouts on an owner's panel with a deck over the real engine
# library: the time displays, the BPM display with its drag, value window
# and ratio menu, and the template selector on the main window's canvas;
# grabs to build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_readouts_tests LABELS ui ui-deck-panels
  SOURCES timedisplays_test.cpp bpmdisplay_test.cpp templateselector_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_readouts_tests zembrio_resources vorta)
