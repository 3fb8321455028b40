# The shortcut records, the shortcut groups, the registration of actions into
# them, the file "key shortcuts", the factory-key restore and the clean-up;
# what the shortcut editor lists and checks.
zembrio_add_test(input_groups_tests LABELS input input-shortcuts
  SOURCES groups/shortcutrecord_test.cpp groups/shortcutgroups_test.cpp groups/registration_test.cpp
          groups/redefclean_test.cpp groups/shortcutsfile_test.cpp groups/editorrows_test.cpp
  LIBS zapp
  EXTRA_LABEL ui-shortcut-editor FOR_TESTS "EditorRows")
