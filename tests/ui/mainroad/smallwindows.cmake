# The small windows reached in the started program by synthetic input: the
# about text and the revision history from the menus, the playback options,
# song sampler and shortcut list, a silent track and a text inserted from
# the main playlist's insert menu, a new folder. Grabs to
# build/screens/ui-preferences/. The screenshot window, opened by its menu
# command and key action, is labelled ui-picturewindow; grabs to
# build/screens/ui-picturewindow/.
zembrio_add_test(ui_mainroad_smallwindows_tests LABELS ui ui-preferences
  SOURCES smallwindows/smallwindows_test.cpp smallwindows/screenshot_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL ui-picturewindow FOR_TESTS "ScreenshotInTheProgram")
add_dependencies(ui_mainroad_smallwindows_tests zembrio_resources vorta)
