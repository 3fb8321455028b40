# The key poller and what it stands on: key names and codes, the key scan,
# the modifier keys, list keys and the timed value changes from keys, driven
# by real key events on offscreen widgets and a manual clock.
zembrio_add_test(input_poller_tests LABELS input input-shortcuts
  SOURCES poller/keynames_test.cpp poller/keypoller_test.cpp poller/listkeys_test.cpp
          poller/timedchanges_test.cpp
  LIBS gui_test_main zapp zuikit zuimain zuilists)
add_dependencies(input_poller_tests zembrio_resources)
