# Offset Play on the constructed main window (offscreen, generated skin)
# against the recording stand-in engine: the deck roles, the arming of the
# engine's two offset-play pairs, the background panel's controls and the
# preview button. Grabs to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_offset_tests LABELS ui ui-library-import
  SOURCES offset/offsetroles_test.cpp offset/offsetarming_test.cpp offset/offsetpanel_test.cpp
  LIBS gui_test_main zapp)
zembrio_use_vorta_standin(ui_mainlibrary_offset_tests vorta_standin)
add_dependencies(ui_mainlibrary_offset_tests zembrio_resources)

# The transition navigator's arrows and the zoom buttons on the constructed
# main window with a main playlist of three transitions; a grab of the strip
# to build/screens/ui-library-import/.
zembrio_add_test(ui_mainlibrary_navigator_tests LABELS ui ui-library-import
  SOURCES offset/navigator_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainlibrary_navigator_tests zembrio_resources vorta)
