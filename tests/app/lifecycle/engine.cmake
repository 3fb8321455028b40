# The engine bridge's user operations: the no-sound check, the restart of the
# sound systems, the idle sleep and the reload of the decks' songs, against
# the recording stand-in engine.
zembrio_add_test(app_lifecycle_engine_tests LABELS app-lifecycle
  SOURCES enginerestarts_test.cpp LIBS zapp zmodel zuimain)
target_include_directories(app_lifecycle_engine_tests PRIVATE "${CMAKE_SOURCE_DIR}/tests/model")
zembrio_use_vorta_standin(app_lifecycle_engine_tests vorta_standin)
