# The deck strips' control events, menus, dialog answers and loop-memory
# navigation on the main window's real canvas against the recording
# stand-in engine, driven by QTest clicks with a manual clock.
# Grabs to build/screens/ui-deck-extras/.
zembrio_add_test(ui_deckextras_strips_tests LABELS ui ui-deck-extras
  SOURCES strips/stripevents_test.cpp strips/stripmenus_test.cpp strips/striploops_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs zuilibrary)
zembrio_use_vorta_standin(ui_deckextras_strips_tests vorta_standin)
add_dependencies(ui_deckextras_strips_tests zembrio_resources)
