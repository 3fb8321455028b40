# The hand-over of an automatic transition, the mix-mode switch of the
# interface and the now-playing displays on the whole main window, built and
# laid out offscreen with the generated skin, against the recording stand-in
# engine (which reports the finished transition and takes the failures the
# tests inject). Grabs to build/screens/ui-main-road/.
zembrio_add_test(ui_mainroad_handover_tests LABELS ui ui-main-road
  SOURCES handover/handover_test.cpp handover/mixmode_test.cpp handover/nowplaying_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL fault-review FOR_TESTS "EveryCommandThatChoosesTheDeckByHand")
zembrio_use_vorta_standin(ui_mainroad_handover_tests vorta_standin)
add_dependencies(ui_mainroad_handover_tests zembrio_resources)
