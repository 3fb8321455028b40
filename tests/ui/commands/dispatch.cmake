# The key actions of the main window: keys pressed on the offscreen window
# and polled on a manual clock, the key-down dispatch in its order with its
# held gating and early ends, the menu-open and interface-position keys, the
# deck selection, the held keys and their release. Grabs to
# build/screens/ui-main-commands/.
zembrio_add_test(ui_commands_dispatch_tests LABELS ui ui-main-commands
  SOURCES dispatch/keypresses_test.cpp dispatch/dispatchorder_test.cpp dispatch/heldkeys_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_commands_dispatch_tests zembrio_resources vorta)
