# The drawn pointer and its input shift, panel hiding by the pointer, the
# floating note on the main window's activation, the record window opener
# and the queued folder reveal, on offscreen windows driven by QTest through
# the main window's host canvas; grabs to build/screens/ui-settings/.
zembrio_add_test(ui_settings_pointer_tests LABELS ui ui-settings
  SOURCES drawnpointer_test.cpp panelhiding_test.cpp pointerservices_test.cpp
  LIBS gui_test_main zapp zuimain zuikit)
add_dependencies(ui_settings_pointer_tests zembrio_resources)
