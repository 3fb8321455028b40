# The preferences window: opening and filling, saving and applying, the
# audio page's restart, driven through its canvas against the recording
# stand-in engine; grabs to build/screens/app-uicore/.
zembrio_add_test(app_uicore_prefs_tests LABELS app-uicore
  SOURCES prefs_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs)
zembrio_use_vorta_standin(app_uicore_prefs_tests vorta_standin)
add_dependencies(app_uicore_prefs_tests zembrio_resources)
