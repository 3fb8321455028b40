# The alternative deck view: layout in both layouts and view modes, the
# equaliser switch, loading, binding and the periodic update on the real
# engine with a null device, sample items and the sample decks' guard.
# Grabs to build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_altview_tests LABELS ui ui-deck-panels fault-review
  SOURCES altview_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_deckpanels_altview_tests zembrio_resources vorta)
