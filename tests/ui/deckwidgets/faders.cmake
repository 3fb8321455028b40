# The mixer's faders, filter mode switch and crossfader and the deck's jog
# wheel, driven by QTest on an offscreen canvas with a panel that keeps
# their values and writes down their requests; a manual clock and injected
# Shift. Grabs to build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_faders_tests LABELS ui ui-deck-widgets
  SOURCES faders_test.cpp crossfader_test.cpp jogwheel_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_faders_tests zembrio_resources)
