# The value base of the live controls with the container holding the value
# (driven by QTest on an offscreen canvas with the generated skin, a manual
# clock and injected modifier keys), the invisible panel container laid out
# on an offscreen canvas (grab to build/screens/ui-songlist/), the column
# store and the tag keys.
zembrio_add_test(ui_songlist_values_tests LABELS ui ui-songlist
  SOURCES valuecontrol_test.cpp invisiblepanel_test.cpp columnstore_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlist_values_tests zembrio_resources)
