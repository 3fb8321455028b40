# The main window's tab strips (main tab choice, device sub-tab choice and
# folding, sub-panel switches), the device sub-tab panels, full screen and
# the interface start, and the window's own mouse input, on the real window
# built offscreen with fixed screens. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_tabs_tests LABELS ui ui-layout ui-rearrange ui-rearrange-tabs
  SOURCES tabs/tabstrips_test.cpp tabs/subtabs_test.cpp tabs/interfacestart_test.cpp tabs/mouseevents_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_tabs_tests zembrio_resources vorta)
