# Folder navigation and the whole-selection operations of song lists: going
# back a folder or grouping level, opening a row's folder, link or prelisten,
# the refresh after a load, grouping types, the sorts of the selection and
# the rearrange-by-numbers tool.
zembrio_add_test(ui_songlistedit_folders_tests LABELS ui ui-songlist-edit
  SOURCES folders/selectionops_test.cpp
  LIBS gui_test_main zapp)
