# The loop panel on the main window's offscreen canvas with the generated
# skin, driven by QTest presses, drags and menu clicks on the manual clock;
# and the refresh of the other decks' strips and loop panels after a loop
# or cue-point change, with decks of the real engine (no device stream)
# holding one generated WAV. Grabs to build/screens/ui-deck-extras/.
zembrio_add_test(ui_deckextras_loops_tests LABELS ui ui-deck-extras
  SOURCES loops/looppanel_test.cpp loops/loopredraws_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckextras_loops_tests zembrio_resources vorta)
