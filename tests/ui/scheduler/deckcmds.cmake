# The small deck commands on the whole main window over the recording
# stand-in engine: the equaliser link, the BPM read-outs, the beat snap, a
# deck's level through the crossfader, the microphone and talk-over buttons
# and the save-cue-point buttons clicked through QTest; and the placement of
# a panel with its companion. Grabs to build/screens/ui-scheduler/.
zembrio_add_test(ui_scheduler_deckcmds_tests LABELS ui ui-scheduler
  SOURCES deckcmds/deckreadouts_test.cpp deckcmds/deckbuttons_test.cpp deckcmds/companion_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_scheduler_deckcmds_tests vorta_standin)
add_dependencies(ui_scheduler_deckcmds_tests zembrio_resources)
