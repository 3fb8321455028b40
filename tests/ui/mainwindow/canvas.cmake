# The main window's canvas: grip presses, hover cursors and grip drags
# through QTest on the canvas, the spectrum panels with a file drop, and the
# effect panels in rows of two columns. Grabs to build/screens/ui-main-window/.
zembrio_add_test(ui_mainwindow_canvas_tests LABELS ui ui-main-window
  SOURCES canvas/canvasgrips_test.cpp canvas/canvaspanels_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_mainwindow_canvas_tests vorta_standin)
