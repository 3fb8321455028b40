# The panel, editor player, extra deck and transition devices placed by name
# on the real main window: where each control goes, what it skips when
# already shown or hidden by the user, the options and settings they read,
# and the effect rows they ask of the canvas. Grabs to build/screens/ui-layout/.
zembrio_add_test(ui_layout_panels_tests LABELS ui ui-layout
  SOURCES panels/paneldevices_test.cpp panels/editorplayers_test.cpp panels/extradecks_test.cpp
          panels/transitions_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_layout_panels_tests zembrio_resources vorta)
