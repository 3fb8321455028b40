# The deck player panel's control events, menus, drops, chosen file and
# group filter, on two panels bound to decks of the real engine (no device
# stream, generated WAVs), driven by QTest through the host canvas with a
# manual clock. Grabs to build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_deckevents_tests LABELS ui ui-deck-panels
  SOURCES deckevents_test.cpp deckmenus_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_deckevents_tests zembrio_resources vorta)
