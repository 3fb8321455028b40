# The waveform view: its defaults, change test, position, messages, reset,
# coordinates and layout; its zoom and picture cache; and its wave pictures
# of a generated WAV on the real engine library (a sound system without a
# device stream); grabs to build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_wave_tests LABELS ui ui-deck-widgets
  SOURCES waveview_test.cpp wavezoom_test.cpp waveredraw_test.cpp wavepictures_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_wave_tests zembrio_resources vorta)
