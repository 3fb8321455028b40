# The deck key actions on the offscreen main window: the deck lookup, the
# selected deck, steps and values through the decks' controls, the loop
# keys' group and early end, and actions on decks that lack their object.
zembrio_add_test(ui_commands_deckkeys_tests LABELS ui ui-main-commands ui-deck-keys input-deck-keys
  SOURCES dispatch/deckactions_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_commands_deckkeys_tests zembrio_resources vorta)
