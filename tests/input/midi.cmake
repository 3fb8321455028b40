# MIDI control without a window: mapping names, the controller set-up files
# and the action vocabulary, the active mapping index, the dispatcher fed
# through the MIDI input decoding, and the LED output to a recorder of
# outgoing messages (no device is opened).
zembrio_add_test(input_midi_tests LABELS input input-midi midi
  SOURCES midi/midisetup_test.cpp midi/mididispatch_test.cpp midi/midieffects_test.cpp
  LIBS zapp)
zembrio_use_vorta_standin(input_midi_tests vorta_standin)
