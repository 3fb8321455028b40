# The list host's answers to name windows and the picture lists' menu
# commands, driven by QTest on an offscreen canvas, on real files of a
# temporary folder. Grabs to build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_listhost_tests LABELS ui ui-library-extras
  SOURCES listhost/hostactions_test.cpp listhost/picturefiles_test.cpp listhost/picturemenu_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_listhost_tests zembrio_resources)
