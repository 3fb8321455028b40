# The settings pass: what it tells the engine, in order, against the
# recording stand-in (with and without sound systems), its change detection
# on a counting main canvas and counting wave views, the interface position
# on injected screens, the drawn pointer's picture from the generated skin,
# and the interface steps it hands its values to.
zembrio_add_test(ui_settings_apply_tests LABELS ui ui-settings
  SOURCES updatevalues_test.cpp updatevalueswindow_test.cpp interfacevalues_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_settings_apply_tests vorta_standin)
add_dependencies(ui_settings_apply_tests zembrio_resources)

# The settings pass on the real engine library before a sound system exists,
# the module variables before any pass, the menu text sizes, the browser
# keys and the small accessors.
zembrio_add_test(ui_settings_accessors_tests LABELS ui ui-settings
  SOURCES settingsaccessors_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_settings_accessors_tests zembrio_resources vorta)
