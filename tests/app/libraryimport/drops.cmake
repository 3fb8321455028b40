# Dropped files and folders, the first launch's import thread, pasted
# iTunes data, the iTunes scripts and their queue, against the recording stand-in engine.
zembrio_add_test(app_import_drops_tests LABELS app library-import
  SOURCES drops/filedropparser_test.cpp drops/fileimportthread_test.cpp drops/itunesdropparser_test.cpp
          itunesscripts/scripts_test.cpp itunesscripts/scriptqueue_test.cpp
  LIBS zapp)
zembrio_use_vorta_standin(app_import_drops_tests vorta_standin)

# Saving a shown list to iTunes and the copier hand-over, on song lists of
# an offscreen canvas with the generated skin.
zembrio_add_test(app_import_save_tests LABELS app library-import
  SOURCES itunessave_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(app_import_save_tests zembrio_resources)
