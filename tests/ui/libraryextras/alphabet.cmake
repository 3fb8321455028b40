# The alphabet bar on the library panel, driven by QTest presses on an
# offscreen canvas, and the browser keys dialog on a real offscreen window,
# driven by QTest clicks and keys; both with the generated skin. Grabs to
# build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_alphabet_tests LABELS ui ui-library-extras
  SOURCES alphabet/alphabetbar_test.cpp alphabet/browsersettings_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_alphabet_tests zembrio_resources vorta)
