# The transition view on an offscreen host canvas with the generated skin:
# its state, geometry, content state and drawing; grabs to
# build/screens/ui-transition-view/.
zembrio_add_test(app_uicore_transitionview_tests LABELS app-uicore ui-transition-view
  SOURCES transitionview_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists zuidialogs zuitransitions zmodel)
zembrio_use_vorta_standin(app_uicore_transitionview_tests vorta_standin)
add_dependencies(app_uicore_transitionview_tests zembrio_resources)
