# The main window's menu commands from the drawn menu bar, the shortcut path
# and the platform menu bar, on an offscreen main window against the
# recording stand-in engine; grabs to build/screens/app-lifecycle/.
zembrio_add_test(app_lifecycle_menu_tests LABELS app app-lifecycle
  SOURCES menuactions_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs)
zembrio_use_vorta_standin(app_lifecycle_menu_tests vorta_standin)
add_dependencies(app_lifecycle_menu_tests zembrio_resources)
# The engine's data folder named by the start-up, on the real engine library.
zembrio_add_test(app_lifecycle_enginefolder_tests LABELS app app-lifecycle
  SOURCES enginefolder_test.cpp LIBS zapp zmodel)
target_include_directories(app_lifecycle_enginefolder_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests/model")
add_dependencies(app_lifecycle_enginefolder_tests vorta)
