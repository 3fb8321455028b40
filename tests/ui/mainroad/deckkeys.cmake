# The deck key actions in the whole program on the JACK server: keys bound
# to deck actions and pressed on the real window play, seek while held and
# step the deck. Grabs to build/screens/input-deck-keys/.
zembrio_add_test(ui_mainroad_deckkeys_jack_tests LABELS ui ui-main-road ui-deck-keys input-deck-keys
  SOURCES deckkeys/deckkeys_jack_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainroad_deckkeys_jack_tests zembrio_resources vorta)
