# The action vocabulary, the factory keys and the menu command shortcuts,
# registered into real shortcut groups.
zembrio_add_test(input_vocabulary_tests LABELS input input-shortcuts
  SOURCES vocabulary/factorykeys_test.cpp vocabulary/menushortcuts_test.cpp vocabulary/vocabulary_test.cpp
  LIBS gui_test_main zapp zuimain)
zembrio_use_vorta_standin(input_vocabulary_tests vorta_standin)
