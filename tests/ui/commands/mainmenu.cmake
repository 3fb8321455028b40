# The main-menu handler and its output commands: the roads in (drawn bar,
# platform bar, shortcut), the texts built from data, recording, exports and
# the settings the items switch, against the recording stand-in engine.
zembrio_add_test(ui_commands_mainmenu_tests LABELS ui ui-main-commands
  SOURCES mainmenu/mainmenu_test.cpp mainmenu/outputcommands_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_commands_mainmenu_tests vorta_standin)
add_dependencies(ui_commands_mainmenu_tests zembrio_resources)

# The playlist programme's items on the main window's real decks and main
# playlist, opening generated files on the bundle's engine without a sound
# device.
zembrio_add_test(ui_commands_mainmenu_programme_tests LABELS ui ui-main-commands
  SOURCES mainmenu/playlistprogramme_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_commands_mainmenu_programme_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_commands_mainmenu_programme_tests zembrio_resources vorta)
