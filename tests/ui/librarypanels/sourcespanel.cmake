# The sources panel: its children, layout, button clicks through the canvas,
# top-folder pop-up and menu, refills and a grab; the library search field
# typed into through the canvas on a manual clock; the library tab strip's
# switching, context menu, drawing and presses (grab to
# build/screens/ui-rearrange-tabs/). Grabs to build/screens/ui-library-panels/.
zembrio_add_test(ui_librarypanels_sourcespanel_tests LABELS ui ui-library-panels ui-rearrange ui-rearrange-tabs
  SOURCES sourcespanel_test.cpp searchfield_test.cpp libtabs_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_librarypanels_sourcespanel_tests zembrio_resources)
