# The song list's cell painting, its clicks, double clicks and star ratings,
# driven by QTest on an offscreen canvas with the generated skin.
zembrio_add_test(ui_songlist_paint_tests LABELS ui ui-songlist
  SOURCES paint_test.cpp clicks_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "AnEntryWhoseFileFailedIsStruckThrough")
add_dependencies(ui_songlist_paint_tests zembrio_resources)
