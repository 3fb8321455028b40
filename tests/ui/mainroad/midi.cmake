# MIDI input of the main window: scripted messages into the window's MIDI
# dispatcher (no device) run through the MIDI poll to the button, absolute
# and relative control handlers of a constructed window, offscreen.
zembrio_add_test(ui_mainroad_midi_tests LABELS ui ui-main-road
  SOURCES midi/dispatcher_test.cpp midi/midigrab_test.cpp midi/midibuttons_test.cpp midi/midiabsolute_test.cpp midi/midirelative_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_midi_tests zembrio_resources vorta)

# The jog wheel on a deck that plays on the real engine (JACK dummy device).
zembrio_add_test(ui_mainroad_midijog_tests LABELS ui ui-main-road
  SOURCES midi/midijog_jack_test.cpp
  LIBS zapp FIXTURES jack)
add_dependencies(ui_mainroad_midijog_tests vorta)

# The started program with a controller set-up of the user's: the set-up
# read at the start, a scripted note playing deck A on the JACK server, the
# action display window.
# Grabs to build/screens/ui-midi/.
zembrio_add_test(ui_mainroad_midisetup_tests LABELS ui ui-main-road ui-midi
  SOURCES midi/controllersetup_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainroad_midisetup_tests zembrio_resources vorta)

# The MIDI learn window in the started program: opened from the menu bar, a
# new set-up, a note learned from the pad, the set-up written and MIDI handed
# back when the main window is active, the note then playing deck A on the
# JACK server. Grabs to build/screens/ui-midi-learn/.
zembrio_add_test(ui_mainroad_midilearn_tests LABELS ui ui-main-road ui-midi-learn
  SOURCES midi/midilearn_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainroad_midilearn_tests zembrio_resources vorta)
