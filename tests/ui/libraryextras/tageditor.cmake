# The tag editor opened by the main window's tag-edit command on the library
# panel's list, driven by QTest clicks and keys on its offscreen window:
# both modes, placement, loading, saving, Previous and Next, closing, and the
# audio file left as it was. Grabs to build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_tageditor_tests LABELS ui ui-library-extras
  SOURCES tageditor/tageditor_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL test-honesty FOR_TESTS "MultiModeShowsTheValueAllEntriesShare")
add_dependencies(ui_libraryextras_tageditor_tests zembrio_resources vorta)
