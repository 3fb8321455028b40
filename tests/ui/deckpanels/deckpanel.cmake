# The deck player panel: its controls and their places, its refresh from a
# deck of the real engine (null device, a generated WAV), the time display
# mode, and the main window's deck commands it calls; the panel on an
# offscreen canvas with the generated skin, driven by QTest. Grabs to
# build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_deckpanel_tests LABELS ui ui-deck-panels
  SOURCES deckpanel_test.cpp deckcommands_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_deckpanel_tests zembrio_resources vorta)
