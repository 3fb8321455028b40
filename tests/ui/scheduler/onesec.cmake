# The main window's housekeeping pass and once-a-second tasks on the whole
# window constructed offscreen with injected ticks (folder-add completion,
# iTunes take-over around a fake reader, album art after a burst of
# selections), and the main thread's action timer with recorded file
# choosers.
zembrio_add_test(ui_scheduler_onesec_tests LABELS ui ui-scheduler
  SOURCES onesec/housekeeping_test.cpp onesec/onceasecond_test.cpp onesec/actiontimer_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_scheduler_onesec_tests zembrio_resources vorta)
