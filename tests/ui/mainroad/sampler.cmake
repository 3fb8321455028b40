# The sampler in the started program on the JACK server's paced device: the
# "Samples" sub-tab, a library row dropped on a slot column and the slot
# played into the output recording. Grabs to build/screens/ui-sampler/.
zembrio_add_test(ui_mainroad_sampler_tests LABELS ui ui-sampler
  SOURCES sampler/samplerslots_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
target_include_directories(ui_mainroad_sampler_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine)
add_dependencies(ui_mainroad_sampler_tests zembrio_resources vorta)
