# The rearrange-by-numbers tool: its model's number entry, fills, drag and
# the number list as text, the number words it reads out, and its panel on
# its floating window; the tab layout editor. Grabs to
# build/screens/ui-rearrange-tabs/.
zembrio_add_test(ui_rearrange_tests LABELS ui ui-rearrange ui-rearrange-tabs rearrange
  SOURCES rearrange/arrangemodel_test.cpp rearrange/manualshuffle_test.cpp rearrange/arrangepanel_test.cpp
          rearrange/tabwin_test.cpp
  LIBS gui_test_main zapp)
