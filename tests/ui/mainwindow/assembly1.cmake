# The main window's assembly, first half: the window step and the four
# construction stages run by one call (a failing stage leaves the window
# unconstructed and reaches the caller), the assembly's panels, decks,
# sampler panels, alternative decks, transition-sample and composition
# panels and their links, and the canvas's registration of every device, on
# an offscreen window with the generated skin. Grabs to
# build/screens/ui-main-window/.
zembrio_add_test(ui_mainwindow_assembly1_tests LABELS ui ui-main-window
  SOURCES assembly1_test.cpp canvasdevices_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainwindow_assembly1_tests zembrio_resources vorta)
