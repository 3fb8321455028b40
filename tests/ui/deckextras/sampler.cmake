# The sampler editor panel and its views on an offscreen canvas with the
# generated skin, on the real engine (a sound system without a device
# stream) and generated WAVs: layout, knobs, eject, play, the timeline, the
# slot file, the mode switch; and the alternative deck view's events.
# Grabs: build/screens/ui-deck-extras/.
zembrio_add_test(ui_deckextras_sampler_tests LABELS ui ui-deck-extras
  SOURCES sampler/samplereditor_test.cpp sampler/samplerviews_test.cpp sampler/altviewevents_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckextras_sampler_tests zembrio_resources vorta)
