# The deck buttons and check boxes: the transport, small push, general and
# panel buttons and both check boxes with a container that writes down
# their codes, driven by QTest through an offscreen canvas with a manual
# clock; grabs of their faces to build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_buttons_tests LABELS ui ui-deck-widgets
  SOURCES transportbutton_test.cpp pushbutton_test.cpp generalbuttons_test.cpp checkboxes_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_buttons_tests zembrio_resources)
