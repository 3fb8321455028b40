# The waveform view's drawing pass, mouse handling and composition overlays
# on a generated WAV over the real engine library, and its zoom strips;
# grabs to build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_wavedraw_tests LABELS ui ui-deck-widgets
  SOURCES wavedraw_test.cpp wavezoomstrips_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_wavedraw_tests zembrio_resources vorta)
