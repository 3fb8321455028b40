# The digit field and the tempo digit display driven by QTest through a host
# canvas with a recording owner, the list's row start times and totals over
# a song list, and the BPM folding into the preferred band. Grabs to
# build/screens/ui-deck-widgets/.
zembrio_add_test(ui_deckwidgets_digits_tests LABELS ui ui-deck-widgets
  SOURCES digitedit_test.cpp digitdisplaynew_test.cpp listtimes_test.cpp bpmgap_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckwidgets_digits_tests zembrio_resources)
