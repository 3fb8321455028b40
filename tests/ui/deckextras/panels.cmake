# The small deck and list panels on an offscreen canvas with the generated
# skin, driven by QTest: the deck artwork view and its cross-fade, the
# editor timeline display, the offset-play panel, the playlist's cue player
# strip, the now-playing panel and the wave picture group.
# Grabs: build/screens/ui-deck-extras/.
zembrio_add_test(ui_deckextras_panels_tests LABELS ui ui-deck-extras
  SOURCES panels/deckart_test.cpp panels/editordisplay_test.cpp panels/offsetpanel_test.cpp
          panels/cueplayer_test.cpp panels/nowplaying_test.cpp panels/wavegroup_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckextras_panels_tests zembrio_resources vorta)
