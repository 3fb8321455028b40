# The column headings of the track list, the main playlist and the drawer
# list, driven through an offscreen canvas; the source list's editing
# commands, its tree check and its loaders of nested and external sources
# over fixture playlists. Grabs to build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_sourceedit_tests LABELS ui ui-library-panels
  SOURCES listheadings_test.cpp sourceedit_test.cpp sourceloaders_test.cpp topfolders_test.cpp
  LIBS gui_test_main zapp)
