# The song lists' right-click menu on the main window's real canvas: the
# items built for the main playlist, the library and the Requests list, the
# choices reaching their operations, the rename of a file in a temporary
# folder, and the menu's load onto a real deck of the bundle's engine (no
# sound device) from a generated WAV file.
zembrio_add_test(ui_commands_songlist_tests LABELS ui ui-main-commands
  SOURCES songlist/songlistmenu_test.cpp songlist/songlistchoices_test.cpp songlist/songlistrename_test.cpp
    songlist/songlistdeckload_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_commands_songlist_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_commands_songlist_tests zembrio_resources vorta)
