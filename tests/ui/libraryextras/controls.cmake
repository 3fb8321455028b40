# The master adjust panel's small controls and their neighbours: the
# draggable value field (steps, modifiers, bounds, percentage mode, default,
# inversion, drawing) and the composition's deck-view options, the edit
# switch on the master adjust panel, the label strip, the repeat-one
# indicator and the filled rectangle; offscreen canvases with the generated
# skin, driven by QTest. Grabs to build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_controls_tests LABELS ui ui-library-extras
  SOURCES controls/valuefielddrag_test.cpp controls/editswitch_test.cpp controls/smallcontrols_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs)
add_dependencies(ui_libraryextras_controls_tests zembrio_resources)
