# The sampler keys (the visible sampler and each sampler in use: the current
# bank's positions, clips by slot name, "Stop All", the bank keys and the
# panel's switches) on sampler panels built as the main window builds them,
# and the song-list menu's items about tags, information, files and
# playlists, called as the menu's chain calls them.
zembrio_add_test(ui_commands_samplers_tests LABELS ui ui-main-commands
  SOURCES samplers/samplerkeys_test.cpp samplers/songlistchoices_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_commands_samplers_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/model)
add_dependencies(ui_commands_samplers_tests zembrio_resources vorta)
