# The main window's worker threads (tests/ui/scheduler/threads/): stops that
# end a pause at once, the iTunes watch thread's body on the real reader,
# the sampler loader thread and its resume timer on the constructed window.
zembrio_add_test(ui_scheduler_threads_tests LABELS ui ui-scheduler
  SOURCES threads/workerstop_test.cpp threads/ituneswatch_test.cpp threads/samplerloader_test.cpp
  LIBS gui_test_main zapp)
target_compile_definitions(ui_scheduler_threads_tests PRIVATE
  ITUNES_FIXTURE="${CMAKE_SOURCE_DIR}/tests/app/libraryimport/fixtures/itunes-library.xml")
add_dependencies(ui_scheduler_threads_tests zembrio_resources vorta)
# The quit of the started program while both threads work: a program of its
# own, since the quit ends the program its tests share. It bounds the quit's
# wall time, so it runs alone.
zembrio_add_test(ui_scheduler_threads_quit_tests SERIAL LABELS ui ui-scheduler
  SOURCES threads/quitbusy_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_scheduler_threads_quit_tests zembrio_resources vorta)
