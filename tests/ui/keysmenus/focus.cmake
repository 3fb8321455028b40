# The keys that move the main window's focus and views: the tab, sub-tab and
# shortcut-group keys, hiding the panels around the pointer, the switch
# between lists and the step of the focused control. Keys pressed on the
# offscreen window with a shortcut set of the tests' own and polled on the
# manual clock. Grabs to build/screens/ui-keys-menus/.
zembrio_add_test(ui_keysmenus_focus_tests LABELS ui ui-keys-menus
  SOURCES focus/tabkeys_test.cpp focus/devicekeys_test.cpp focus/listfocus_test.cpp focus/controlstep_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_keysmenus_focus_tests zembrio_resources vorta)
