# The edit, settings, mix option and view items of the main menu, chosen
# with clicks on the drawn menu bar of the whole main window (or through
# the shortcut road for items no menu lists). Grabs to
# build/screens/ui-keys-menus/.
zembrio_add_test(ui_keysmenus_menus2_tests LABELS ui ui-keys-menus
  SOURCES menus2/mixoptions_test.cpp menus2/viewlayout_test.cpp menus2/editsettings_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_keysmenus_menus2_tests zembrio_resources vorta)
