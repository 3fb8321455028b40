# The main window's decks: the on-screen deck binding, the two main deck
# players and the editor player, driven through the deck object's own
# operations with the real panels they update.
zembrio_add_test(ui_mainwindow_decks_tests LABELS ui ui-main-window
  SOURCES editorplayer_test.cpp deckbinding_test.cpp mawpla_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_mainwindow_decks_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_mainwindow_decks_tests zembrio_resources vorta)
