# The main window's heartbeat on the whole constructed window with injected
# ticks: the timer's events and the scheduler's cadence, the fast pass's
# order with its lamps, meters, playheads and the song sampler's move on,
# and the deck position redraw of every firing.
zembrio_add_test(ui_mainroad_fast_tests LABELS ui ui-main-road
  SOURCES fast/scheduler_test.cpp fast/fastpass_test.cpp fast/positionpass_test.cpp
    fast/startedwindow_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_fast_tests zembrio_resources vorta)
