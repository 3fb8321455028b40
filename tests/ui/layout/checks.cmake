# The device marks the window sets on its panels, the checks that keep the
# tab's library and effect state in step with the layout, and the window's
# small panel controls, on a constructed offscreen window with the generated
# skin. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_checks_tests LABELS ui ui-layout
  SOURCES checks/devicemarking_test.cpp checks/validity_test.cpp checks/smallpanels_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_checks_tests zembrio_resources vorta)
