# The two prelisten players of the main window. On the constructed window
# with fake decks: the two protection rules, the choice of the prelisten a
# request plays, the media cases and the editor player's controls. On the
# constructed window with the real engine over the JACK server's paced
# device: the list and playlist prelistens load, play, toggle, refuse and
# stay empty on a missing file; and both on the laid-out window with a
# factory tab, grabbed to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_prelisten_tests LABELS ui ui-library-import
  SOURCES prelisten/prelistenrules_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainlibrary_prelisten_tests zembrio_resources vorta)
zembrio_add_test(ui_mainlibrary_prelisten_jack_tests LABELS ui ui-library-import
  SOURCES prelisten/prelistenengine_test.cpp prelisten/prelistenscreen_test.cpp
  LIBS gui_test_main zapp FIXTURES jack)
add_dependencies(ui_mainlibrary_prelisten_jack_tests zembrio_resources vorta)
