# The master adjust panel on an offscreen canvas with the generated skin:
# layout and pages, equaliser arrangement, compressor and level read-outs,
# limiter, tempo displays, preset menu and page switch; and the master tempo
# module over the real engine with a null device. Grabs to
# build/screens/ui-deck-panels/.
zembrio_add_test(ui_deckpanels_master_tests LABELS ui ui-deck-panels
  SOURCES master_test.cpp mastertempo_test.cpp
  LIBS gui_test_main zapp zmodel zuikit zuimain zuieffects zuidialogs)
add_dependencies(ui_deckpanels_master_tests zembrio_resources vorta)
