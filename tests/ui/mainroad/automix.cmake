# The automatic mix over the main window's decks: the decks kept in line with
# the main playlist, the playlist's start and stop, the move to the next song
# and the transition players, with real deck objects opening generated files
# on the bundle's engine (no sound device) while the test says which deck
# plays.
zembrio_add_test(ui_mainroad_automix_tests LABELS ui ui-main-road
  SOURCES automix/sequencing_test.cpp automix/playlistcontrol_test.cpp automix/nextsong_test.cpp automix/transitionplayers_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "AnEntryThatCannotBeOpenedIsPassedOver|ALaterCallTriesTheEntryAgain|LoadNextTrackClearsTheDeck")
target_include_directories(ui_mainroad_automix_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_mainroad_automix_tests zembrio_resources vorta)
