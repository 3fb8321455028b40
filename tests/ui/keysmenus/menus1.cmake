# The main menu's list and application items, its playlist, tab, library
# and play log items, its interface, tool and help items, chosen on the whole
# offscreen main window through its drawn menu bar or the menu selection
# entry.
zembrio_add_test(ui_keysmenus_menus1_tests LABELS ui ui-keys-menus
  SOURCES menus1/librarytabs_test.cpp menus1/playlog_test.cpp menus1/listinterface_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_keysmenus_menus1_tests zembrio_resources vorta)
