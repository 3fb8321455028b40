# The fast pass's fades, ramps, timed resets, hand-over views and song
# sampler on the whole constructed window with injected ticks and fake decks
# that stand where the test says, and the song sampler on real decks that
# open a generated tone on the bundle's engine (no sound device).
zembrio_add_test(ui_scheduler_fast_tests LABELS ui ui-scheduler
  SOURCES fast/fades_test.cpp fast/transitionviews_test.cpp fast/songsampler_test.cpp
    fast/songsamplerdecks_test.cpp
  LIBS gui_test_main zapp)
target_include_directories(ui_scheduler_fast_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/songlist)
add_dependencies(ui_scheduler_fast_tests zembrio_resources vorta)
