# The effect rows in the started program: the "Effects" sub-tab shows chain
# panel 0, its chain menu adds a delay, a drag on the delay's "Time" knob
# reaches the engine effect, the panel's effect menu removes it. Grabs to
# build/screens/ui-effect-panels/.
zembrio_add_test(ui_mainroad_effects_tests LABELS ui ui-effect-panels
  SOURCES effects/effectrows_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_mainroad_effects_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine)
add_dependencies(ui_mainroad_effects_tests zembrio_resources vorta)
