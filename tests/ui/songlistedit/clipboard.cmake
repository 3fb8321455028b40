# The song list's clipboard: copies and pastes through the list clipboard
# with iTunes tracks from the system clipboard, cut, the list and a column
# as text, and printing a list into a PDF file or a picture.
zembrio_add_test(ui_songlistedit_clipboard_tests LABELS ui ui-songlist-edit
  SOURCES clipboard/clipboard_test.cpp clipboard/copycolumn_test.cpp clipboard/printing_test.cpp
  LIBS gui_test_main zapp)
