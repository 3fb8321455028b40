# The library selector behind the sources panel's library pop-up, driven
# by clicks on the pop-up and its menu; the tab layout preview and the tab
# layout editor window that holds it. Grabs to
# build/screens/ui-library-extras/.
zembrio_add_test(ui_libraryextras_selector_tests LABELS ui ui-library-extras
  SOURCES selector/libselect_test.cpp selector/tabpreview_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_selector_tests zembrio_resources)
