# The crossfader, menu-item and control-step keys and the platform menu
# bar's mirror of the drawn menus: the keys against the real mixer panel on
# an offscreen canvas with the generated skin and two decks on the recording
# stand-in engine, on the injected tick clock; the mirror against the menu
# catalogue, the shortcut registry and the program's platform menu bar.
zembrio_add_test(ui_commands_steps_tests LABELS ui ui-main-commands
  SOURCES steps/crossfaderkeys_test.cpp steps/controlstepkeys_test.cpp steps/menuitemkeys_test.cpp
          steps/menumirror_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs
  EXTRA_LABEL fault-review FOR_TESTS "EveryQuitCommandQuitsOnce|TheDrawnBarsWindowButtons")
zembrio_use_vorta_standin(ui_commands_steps_tests vorta_standin)
add_dependencies(ui_commands_steps_tests zembrio_resources)
