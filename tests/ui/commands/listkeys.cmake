# The main window's list key actions on the library panel built offscreen
# with the generated skin: the gate on the shortcut's group, the name's
# prefix, moving the current row, the library tabs by step and number,
# sorting and browsing by column, the browser keys, resets and focus, the
# libraries, adding to the playlist panel's list and the search for the
# selection's tag.
zembrio_add_test(ui_commands_listkeys_tests LABELS ui ui-main-commands
  SOURCES listkeys/listkeys_test.cpp listkeys/listkeyslibrary_test.cpp listkeys/listkeyssources_test.cpp
  listkeys/listkeysoperations_test.cpp listkeys/listkeyssourcelist_test.cpp
  listkeys/listkeysviews_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_commands_listkeys_tests zembrio_resources)
