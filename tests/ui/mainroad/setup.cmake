# The first start's licence question and audio set-up answered by synthetic
# clicks on the started program with the JACK server's device (setup/).
# Grabs to build/screens/ui-preferences/.
zembrio_add_test(ui_mainroad_setup_tests LABELS ui ui-preferences
  SOURCES setup/firststart_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
add_dependencies(ui_mainroad_setup_tests zembrio_resources vorta)
# A first start whose licence is declined by a click on "Disagree": the
# quit request, and neither sound system nor main window (setup/). Grab to
# build/screens/ui-preferences/.
zembrio_add_test(ui_mainroad_disagree_tests LABELS ui ui-preferences
  SOURCES setup/disagree_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_disagree_tests zembrio_resources vorta)
