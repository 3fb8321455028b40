# The sampler on the started program with the real engine on the JACK
# server's paced device: the "Samples" sub-tab, a library row dropped on a
# slot, the slot played into the output recording and stopped, the sample
# editor and the panel's menu. Grabs to build/screens/ui-sampler/.
zembrio_add_test(ui_mainroad_sampler_tests LABELS ui ui-main-road ui-sampler
  SOURCES sampler/samplerinprogram_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack)
target_include_directories(ui_mainroad_sampler_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine)
add_dependencies(ui_mainroad_sampler_tests zembrio_resources vorta)
