# The deck options, sync and loop-panel menus and the effect preset menu and
# chain editing, on the main window's real canvas against the recording
# stand-in engine; grabs to build/screens/app-uicore/.
zembrio_add_test(app_uicore_menus_tests LABELS app-uicore
  SOURCES deckmenus_test.cpp effectmenus_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs zuilibrary)
zembrio_use_vorta_standin(app_uicore_menus_tests vorta_standin)
add_dependencies(app_uicore_menus_tests zembrio_resources)
