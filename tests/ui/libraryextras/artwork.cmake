# The library panel's artwork strip on an offscreen canvas with the
# generated skin and a real artworks store, driven by QTest clicks, wheel
# and drags on the manual clock. Grab: build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_artwork_tests LABELS ui ui-library-extras
  SOURCES artwork/artworkstrip_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_artwork_tests zembrio_resources vorta)
