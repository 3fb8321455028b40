# The fade template icon, the current-template display, the tempo-modifier
# panel and the main window's section files, on offscreen canvases with the
# generated skin and the recording stand-in engine; grabs to
# build/screens/app-uicore/.
zembrio_add_test(app_uicore_fades_tests LABELS app-uicore
  SOURCES fadesdisplay_test.cpp tempomodifier_test.cpp mainwinfiles_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs)
zembrio_use_vorta_standin(app_uicore_fades_tests vorta_standin)
add_dependencies(app_uicore_fades_tests zembrio_resources)
target_include_directories(app_uicore_fades_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests/app")
