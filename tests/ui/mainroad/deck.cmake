# The main window's deck commands on fake main decks with the real deck
# panels, strips and main playlist list: the load road's codes and the
# automatic modes' playlist repair, the user's clears, drops, open-file and
# menu loads in the automatic modes, the artwork store and the deck wave
# views' events; and the load, protection and play toggle on the real
# engine over the JACK server's paced device.
zembrio_add_test(ui_mainroad_deck_tests LABELS ui ui-main-road
  SOURCES deck/deckload_test.cpp deck/deckwaveevents_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "EveryEntryForADeckInTheAutomaticModes")
target_include_directories(ui_mainroad_deck_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_mainroad_deck_tests zembrio_resources vorta)
zembrio_add_test(ui_mainroad_deck_jack_tests LABELS ui ui-main-road
  SOURCES deck/deckload_jack_test.cpp
  LIBS gui_test_main zapp FIXTURES jack
  EXTRA_LABEL fault-review FOR_TESTS "AFileWithoutAnAnnouncedLength")
target_include_directories(ui_mainroad_deck_jack_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist
  ${CMAKE_SOURCE_DIR}/tests/model)
add_dependencies(ui_mainroad_deck_jack_tests zembrio_resources vorta)
