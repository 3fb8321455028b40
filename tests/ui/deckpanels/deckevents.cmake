# The deck player panel's control events, menus, drops, chosen file and
# group filter, on two panels bound to decks of the real engine (no device
# stream, generated WAVs), driven by QTest through the host canvas with a
# manual clock. Grabs to build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_deckevents_tests LABELS ui ui-deck-panels
  SOURCES deckevents_test.cpp deckmenus_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_deckevents_tests zembrio_resources vorta)
# The play button's right-click brake against the recording stand-in engine,
# which writes down the length the deck asks for.
zembrio_add_test(ui_deckpanels_deckbrake_tests LABELS ui ui-deck-panels
  SOURCES deckbrake_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_deckpanels_deckbrake_tests vorta_standin)
add_dependencies(ui_deckpanels_deckbrake_tests zembrio_resources)
