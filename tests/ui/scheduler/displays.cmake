# The slow pass's displays on the constructed window over the recording
# stand-in engine, with a manual clock: the play-time read-outs and the list
# play clock, the clock, the automix icon, the source-list row blink, the
# value read-out expiry, the now-playing titles and the blinking play
# buttons; and grabs of them on the laid-out window to
# build/screens/ui-scheduler/.
zembrio_add_test(ui_scheduler_displays_tests LABELS ui ui-scheduler
  SOURCES displays/playtimes_test.cpp displays/clockicon_test.cpp displays/timeouts_test.cpp
          displays/playblink_test.cpp displays/grabs_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_scheduler_displays_tests vorta_standin)
add_dependencies(ui_scheduler_displays_tests zembrio_resources vorta)
