# The mixer panel and the application launch menu: the panel on an
# offscreen canvas with the generated skin, driven by QTest through the host
# canvas against two decks on the recording stand-in engine; the launch menu
# over a folder tree of its own with a fake opener. Grabs to
# build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_mixer_tests LABELS ui ui-deck-panels
  SOURCES mixer_test.cpp applaunch_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs)
zembrio_use_vorta_standin(ui_deckpanels_mixer_tests vorta_standin)
add_dependencies(ui_deckpanels_mixer_tests zembrio_resources)
