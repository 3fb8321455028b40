# The exported-playlists file on a temporary library (layout, the tree an
# import rebuilds, header variants, the playlist-document fallback, cut and
# crafted files), and the export playlists window on real offscreen windows
# with the generated skin, driven by QTest; grabs to
# build/screens/tools-wording/.
zembrio_add_test(tools_export_tests LABELS tools tools-wording
  SOURCES export/exportfile_test.cpp export/exportwindow_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists zuilibrary zuidialogs)
zembrio_use_vorta_standin(tools_export_tests vorta_standin)
add_dependencies(tools_export_tests zembrio_resources)
