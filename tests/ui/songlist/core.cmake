# The song list's core: its host's geometry, bars and event pairing; the
# list's construction and links; its selection kept in the shown view,
# driven by QTest through the canvas; keys, scrolling, the start entry and
# the timed redraws. Grabs to build/screens/ui-songlist/.
zembrio_add_test(ui_songlist_core_tests LABELS ui ui-songlist
  SOURCES listhost_test.cpp songlistcore_test.cpp songlistinput_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlist_core_tests zembrio_resources)
