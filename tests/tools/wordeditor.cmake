# The word usage editor on a real offscreen window with the generated skin:
# its controls and where they stand, the lists filled from the user's table
# and filtered, replacements typed into the rows and committed, adding and
# removing phrases and words, the three menus and the files they save and
# open, the obtaining pass and "Done". Grabs to build/screens/tools-wording/.
zembrio_add_test(tools_wordeditor_tests LABELS tools tools-wording
  SOURCES wordeditor/wordusagetest.h wordeditor/wordusagelists_test.cpp wordeditor/wordusagecommands_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(tools_wordeditor_tests zembrio_resources)
