# Folder navigation and the whole-selection operations of song lists: going
# back a folder or grouping level, opening a row's folder, link or prelisten,
# the refresh after a load, grouping types, the sorts of the selection and
# the rearrange-by-numbers tool. Grabs to build/screens/ui-songlist-edit/.
zembrio_add_test(ui_songlistedit_folders_tests LABELS ui ui-songlist-edit
  SOURCES folders/selectionops_test.cpp folders/folderback_test.cpp folders/folderopen_test.cpp
          folders/refresh_test.cpp folders/refreshbrowser_test.cpp folders/grouping_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_folders_tests zembrio_resources)
