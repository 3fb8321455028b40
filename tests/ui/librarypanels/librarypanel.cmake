# The library panel on an offscreen canvas with the generated skin: its
# construction, layout, button events driven by QTest clicks, the drawer
# list, the requests box and the main playlist panel's tab buttons; grabs to
# build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_librarypanel_tests LABELS ui ui-library-panels
  SOURCES librarylayout_test.cpp librarypanel_test.cpp sublisttabs_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_librarypanels_librarypanel_tests zembrio_resources vorta)
