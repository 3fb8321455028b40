# The artwork browser view, its panel, the large artwork window and the
# artwork scan window on offscreen canvases with the generated skin and a
# real artworks store, driven by QTest. Grabs to build/screens/artwork/.
zembrio_add_test(ui_artwork_browser_tests LABELS ui artwork
  SOURCES browserview_test.cpp browserinput_test.cpp browserpanel_test.cpp largewindow_test.cpp
  scanwindow_test.cpp
  LIBS gui_test_main zapp zpictures)
add_dependencies(ui_artwork_browser_tests zembrio_resources)
