# The rearrange tools in the started program, reached the way the user
# reaches them: the song list's "Rearrange by Numbers..." driven by keys and
# clicks until "Done" reorders the main playlist; the manual shuffle panel
# in a tab, its "tap" button clicked and its order applied; the device tab
# editor from "Sub-Tabs..." to "Done"; the tab layout editor from "Tabs..."
# to "Done". Grabs to
# build/screens/ui-rearrange-tabs/.
zembrio_add_test(ui_mainroad_rearrange_tests LABELS ui ui-rearrange ui-rearrange-tabs
  SOURCES rearrange/arrangeinprogram_test.cpp rearrange/manualshuffleinprogram_test.cpp
          rearrange/devicetabsinprogram_test.cpp rearrange/tabwininprogram_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_rearrange_tests zembrio_resources vorta)
