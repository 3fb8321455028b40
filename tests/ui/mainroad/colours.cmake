# The interface colour editor and the song colour codes window reached in
# the started program from the main menu by synthetic input: colours
# applied to the main window, committed on Close, the colour codes window
# closed with Done. Grabs to build/screens/ui-colours/.
zembrio_add_test(ui_mainroad_colours_tests LABELS ui ui-colours
  SOURCES colours/colours_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_colours_tests zembrio_resources vorta)
