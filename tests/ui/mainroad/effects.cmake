# The effect rows in the started program: the "Effects" sub-tab shows chain
# panel 0, its chain menu adds a delay, a drag on the delay's "Time" knob
# reaches the engine effect, the panel's effect menu removes it; Edit > "Main
# Effects..." and "Adjust EQs..." open the chain editor and the equaliser
# set-up (label ui-effect-windows). Grabs to build/screens/ui-effect-panels/
# and build/screens/ui-effect-windows/.
zembrio_add_test(ui_mainroad_effects_tests LABELS ui ui-effect-panels
  SOURCES effects/effectrows_test.cpp effects/effectwindows_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL ui-effect-windows FOR_TESTS "^EffectWindowsInTheProgram\\.")
target_include_directories(ui_mainroad_effects_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine)
add_dependencies(ui_mainroad_effects_tests zembrio_resources vorta)
