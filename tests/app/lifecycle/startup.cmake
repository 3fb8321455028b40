# The start-up: the program itself on a private X server (it needs Xvfb and
# the built bundle), and the start-up steps in the test process.
find_package(X11 REQUIRED)
zembrio_add_test(app_startup_program_tests LABELS app-lifecycle
  SOURCES startupprogram_test.cpp xsession.cpp
  LIBS gui_test_main zapp X11::X11)
add_dependencies(app_startup_program_tests Zembrio vorta zembrio_resources)
zembrio_add_test(app_startup_tests LABELS app-lifecycle SOURCES startupsteps_test.cpp LIBS zapp)
