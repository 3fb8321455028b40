# The device column and the list boxes of the layout pass, and the library
# panels refreshed after them, step by step on a constructed offscreen main
# window with the generated skin. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_boxes_tests LABELS ui ui-layout
  SOURCES boxes/columngeometry_test.cpp boxes/listboxes_test.cpp boxes/libraryrefresh_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_boxes_tests zembrio_resources vorta)
