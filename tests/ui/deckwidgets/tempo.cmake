# The deck's tempo-mode control on an offscreen canvas with the generated
# skin: its press zones driven by QTest through the host canvas, its range
# and time-stretch menus and their choices, preset storing; grabs to
# build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_tempo_tests LABELS ui ui-deck-widgets
  SOURCES tempocontrolmode_test.cpp tempocontrolmenus_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs)
zembrio_use_vorta_standin(ui_deckwidgets_tempo_tests vorta_standin)
add_dependencies(ui_deckwidgets_tempo_tests zembrio_resources)
