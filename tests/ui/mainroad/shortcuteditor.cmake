# The shortcut editor in the started program: opened from the menu bar, a
# row found by the search, a key given to it by a synthetic key press, Done,
# the key playing deck A on the JACK server and written to "key shortcuts". Grabs to
# build/screens/ui-shortcut-editor/.
zembrio_add_test(ui_mainroad_shortcuteditor_tests LABELS ui ui-shortcut-editor
  SOURCES shortcuteditor/shortcuteditor_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainroad_shortcuteditor_tests zembrio_resources vorta)
