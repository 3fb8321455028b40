# The menu catalogue and the fade-template menus: every menu built by name
# as data (captions, rows, check marks, disabled flags, Tags and shortcut
# action names), against the recording stand-in engine for the recorder.
zembrio_add_test(ui_settings_menus_tests LABELS ui ui-settings
  SOURCES menucatalogue_test.cpp menusplayback_test.cpp menusview_test.cpp fademenus_test.cpp
  LIBS gui_test_main zapp zuimain)
zembrio_use_vorta_standin(ui_settings_menus_tests vorta_standin)
