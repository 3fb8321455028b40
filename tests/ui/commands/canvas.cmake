# The canvas menus' choices routed by the menu's name and the main window's
# action buffer, on a main window object with its own canvas, offscreen.
zembrio_add_test(ui_commands_canvas_tests LABELS ui ui-main-commands ui-playlist-files ui-documents
  SOURCES canvas/canvasmenus_test.cpp canvas/actionbuffer_test.cpp canvas/movecopy_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_commands_canvas_tests zembrio_resources vorta)
