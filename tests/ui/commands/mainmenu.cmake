# The main-menu handler and its output commands: the roads in (drawn bar,
# platform bar, shortcut), the texts built from data, recording, exports and
# the settings the items switch, against the recording stand-in engine.
zembrio_add_test(ui_commands_mainmenu_tests LABELS ui ui-main-commands
  SOURCES mainmenu/mainmenu_test.cpp mainmenu/outputcommands_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_commands_mainmenu_tests vorta_standin)
add_dependencies(ui_commands_mainmenu_tests zembrio_resources)
