# The layout pass on the whole main window: placement by name's entry steps,
# the device walk with collapse handles, the pass's lock, deferral, top rows,
# second pass and failure, its completion, and the factory tabs laid out at
# 1280 x 800 and 1440 x 900. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_pass_tests LABELS ui ui-layout
  SOURCES pass/devicewalk_test.cpp pass/layoutpass_test.cpp pass/window_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_pass_tests zembrio_resources vorta)
