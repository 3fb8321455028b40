# The main window's saved state "maw Data" and its shutdown, over the mixer
# panel fixture (two main decks on the recording stand-in engine) with the
# other holders the state reads and the shutdown empties.
zembrio_add_test(ui_mainwindow_state_tests LABELS ui ui-main-window
  SOURCES savedstate_test.cpp shutdown_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs zuitransitions zuilists)
zembrio_use_vorta_standin(ui_mainwindow_state_tests vorta_standin)
add_dependencies(ui_mainwindow_state_tests zembrio_resources)
