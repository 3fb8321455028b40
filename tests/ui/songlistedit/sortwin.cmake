# The column sort window on a real offscreen window with the generated skin,
# driven by QTest clicks and keys on its host canvas, and the column
# selection grid on a host canvas, driven by QTest presses and drags.
zembrio_add_test(ui_songlistedit_sortwin_tests LABELS ui ui-songlist-edit
  SOURCES sortwin/columnsortwin_test.cpp sortwin/columneditselect_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_sortwin_tests zembrio_resources)
