# The playlist file copier on a scratch library (names, copies, links, the
# missing-file report, cancel) and the folder-add progress and watched
# folders windows on real offscreen windows; grabs to
# build/screens/tools-wording/.
zembrio_add_test(tools_copier_tests LABELS tools tools-wording
  SOURCES copier/copier_test.cpp copier/folderwindows_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(tools_copier_tests zembrio_resources)
