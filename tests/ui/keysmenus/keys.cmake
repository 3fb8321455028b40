# The controller selector and effect keys, the keys handed to the editor
# views, window buttons and the transition effects editor, the BPM tap and
# panel keys, and the shortcut fades: keys pressed on the offscreen main
# window with the test's own shortcut set and polled on a manual clock.
# Grabs to build/screens/ui-keys-menus/.
zembrio_add_test(ui_keysmenus_keys_tests LABELS ui ui-keys-menus
  SOURCES keys/controllerkeys_test.cpp keys/handedkeys_test.cpp keys/bpmpanelkeys_test.cpp
          keys/shortcutfades_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_keysmenus_keys_tests zembrio_resources vorta)
