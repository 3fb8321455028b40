# The transition offset view and the transition rotation window on
# offscreen host canvases with the generated skin, driven by QTest drags and
# clicks; grabs to build/screens/app-uicore/.
zembrio_add_test(app_uicore_offset_tests LABELS app-uicore
  SOURCES offsetplay_test.cpp transitionrotation_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists zuidialogs zuitransitions zmodel)
zembrio_use_vorta_standin(app_uicore_offset_tests vorta_standin)
add_dependencies(app_uicore_offset_tests zembrio_resources)
