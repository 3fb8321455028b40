# The auto-pause cycle and its "Pauser Mouse" panel over the recording
# stand-in engine, on a manual clock, the panel driven by QTest through an
# offscreen canvas; the prelisten strip over the real engine without a
# device stream with a generated WAV on a deck, and the movie prelisten
# strip. Grabs to build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_autopause_tests LABELS ui ui-deck-panels
  SOURCES autopause_test.cpp autopausepanel_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_deckpanels_autopause_tests vorta_standin)
# The deck fixture of the model tests includes its neighbours by name.
target_include_directories(ui_deckpanels_autopause_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/model)
add_dependencies(ui_deckpanels_autopause_tests zembrio_resources)
zembrio_add_test(ui_deckpanels_prelisten_tests LABELS ui ui-deck-panels
  SOURCES prelisten_test.cpp movieprelisten_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_prelisten_tests zembrio_resources vorta)
