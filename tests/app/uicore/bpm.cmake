# The BPM tools and the song list's undo: the tap panel and its meter on the
# first window, the batch BPM window on the real engine library with
# generated click tracks, and the undo snapshots; grabs to
# build/screens/app-uicore/.
zembrio_add_test(app_uicore_bpm_tests LABELS app-uicore
  SOURCES tapcounter_test.cpp songlistundo_test.cpp bpmdetection_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuidialogs zuilists zuilibrary zmodel)
target_include_directories(app_uicore_bpm_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests/model")
add_dependencies(app_uicore_bpm_tests vorta zembrio_resources)
