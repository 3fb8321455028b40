# The transition keys: fade templates, panel switches and the transition
# effects editor's keys (key group 24), and the transition editor's keys,
# on a constructed main window with a small main playlist; the transition
# editor panel's preview start, navigation, toggles and solo switch. Grabs
# to build/screens/ui-transition-view/.
zembrio_add_test(ui_commands_transitions_tests LABELS ui ui-main-commands
  SOURCES transitions/transitioneditorkeys_test.cpp transitions/transitionkeys_test.cpp
          transitions/transitionpanel_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL ui-transition-view FOR_TESTS "^TransitionPanel\\.")
add_dependencies(ui_commands_transitions_tests zembrio_resources vorta)
