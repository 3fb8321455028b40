# The slow pass of the main window on the constructed window over the
# recording stand-in engine, with a manual clock: its gated steps and panel
# refreshes, a failing step ending the pass, the main decks' end of track and
# repeat-one, the recording's automatic stop, the automix and record buttons
# lit again and the recording time read-out.
zembrio_add_test(ui_mainroad_slow_tests LABELS ui ui-main-road
  SOURCES slow/slowpass_test.cpp slow/recording_test.cpp slow/deckends_test.cpp slow/slowstarted_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_mainroad_slow_tests vorta_standin)
add_dependencies(ui_mainroad_slow_tests zembrio_resources)
# The main decks' end of track on the constructed window with the real engine
# on the JACK server's dummy device: cued back in manual mixing, started again
# when set to repeat.
zembrio_add_test(ui_mainroad_slowjack_tests LABELS ui ui-main-road
  SOURCES slow/deckendsjack_test.cpp
  LIBS gui_test_main zapp FIXTURES jack)
add_dependencies(ui_mainroad_slowjack_tests zembrio_resources vorta)
