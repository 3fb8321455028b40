# Placement of the single devices by name on the constructed main window:
# the one-panel devices and pairs, the spectrum panels, the effect chains and
# effect devices, the sampler slots with the sample editor, the artwork
# browser with its height grip dragged through QTest, and the task list.
# Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_singles_tests LABELS ui ui-layout
  SOURCES singles/panels_test.cpp singles/effects_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_layout_singles_tests vorta_standin)
add_dependencies(ui_layout_singles_tests zembrio_resources)
