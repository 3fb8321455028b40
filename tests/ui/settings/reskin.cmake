# The main window's re-skin pass on the generated skin and on copies of it
# that lack a picture: the skin-wide flag, the deck, mixer, master, sampler
# and now-playing backgrounds with their displays, and the panels asked to
# rebuild their skin pictures. Grabs to build/screens/ui-settings/.
zembrio_add_test(ui_settings_reskin_tests LABELS ui ui-settings
  SOURCES reskin_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_settings_reskin_tests zembrio_resources)
