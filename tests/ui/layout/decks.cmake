# The deck and waveform devices placed by name on the real main window: the
# main decks, the small deck layout, the rows under the decks, the deck pairs
# and the waveform band and companions, with the tab options, controls the
# user hid and devices already placed. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_decks_tests LABELS ui ui-layout
  SOURCES decks/maindeck_test.cpp decks/deckpair_test.cpp decks/waveforms_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_decks_tests zembrio_resources vorta)
