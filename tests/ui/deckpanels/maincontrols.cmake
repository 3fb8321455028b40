# The main controls panel and the wave deck strip on an offscreen host canvas
# with the generated skin, driven by QTest clicks, on the real engine library
# (a sound system without a device stream) where a deck must play; grabs to
# build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_maincontrols_tests LABELS ui ui-deck-panels
  SOURCES maincontrols_test.cpp wavedeckstrip_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_maincontrols_tests zembrio_resources vorta)
