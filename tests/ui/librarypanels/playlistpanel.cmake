# The main playlist panel: its construction on an offscreen canvas, its
# layout for the tab's flags, the tool buttons and the move button driven by
# QTest through the canvas, and the playlist views registry. Grabs to
# build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_playlistpanel_tests LABELS ui ui-library-panels
  SOURCES playlistlayout_test.cpp playlistevents_test.cpp playlistviews_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_librarypanels_playlistpanel_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_librarypanels_playlistpanel_tests zembrio_resources vorta)
