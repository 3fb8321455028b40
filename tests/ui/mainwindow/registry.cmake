# The main window's registry: deck addressing between slots and players in
# each mix mode, the headphone cue with the mixer's cue buttons, the selected
# deck and its notice on the canvas, and the slot and player accessors; over
# the mixer panel fixture (two main decks on the recording stand-in engine);
# and what the panels ask of the main window (panelhost_test.cpp).
zembrio_add_test(ui_mainwindow_registry_tests LABELS ui ui-main-window
  SOURCES registry_test.cpp panelhost_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs zuitransitions zuilists)
zembrio_use_vorta_standin(ui_mainwindow_registry_tests vorta_standin)
add_dependencies(ui_mainwindow_registry_tests zembrio_resources)
