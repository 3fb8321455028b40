# The slow pass's supervision of the players on the constructed window,
# offscreen, with the bundle's engine on a sound system without a device
# stream: the MIDI jog time-outs, the switch of the now-playing deck, the
# prelisten players' ends, the every-fourth-pass group, the further decks'
# end of track, the end of a transition preview and the sampler editor's
# clip preview; the transition preview's start, stop and end.
zembrio_add_test(ui_scheduler_players_tests LABELS ui ui-scheduler
  SOURCES players/miditimeouts_test.cpp players/currentdeck_test.cpp players/prelisten_test.cpp
    players/fourthpass_test.cpp players/playerpumps_test.cpp players/samplereditor_test.cpp
    players/transitionpreview_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL ui-transition-view FOR_TESTS "^TransitionPreview\\.|AFinishedTransitionPreviewIsStopped")
add_dependencies(ui_scheduler_players_tests zembrio_resources vorta)
