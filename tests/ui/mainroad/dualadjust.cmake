# The Dual Adjust pads and the small windows beside them, in the started
# program: the target list built from the effect chains, the pads' moves
# applied through the on-screen controls and read back, a pad shown on a
# tab and driven by synthetic input; the preset manager, the notes window,
# the field editor and the column editor opened from their menus. Grabs to
# build/screens/ui-dualadjust/.
zembrio_add_test(ui_mainroad_dualadjust_tests LABELS ui ui-dualadjust
  SOURCES dualadjust/dualadjust_test.cpp dualadjust/presetsnotes_test.cpp dualadjust/fieldeditor_test.cpp
          dualadjust/columneditor_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_mainroad_dualadjust_tests zembrio_resources vorta)
