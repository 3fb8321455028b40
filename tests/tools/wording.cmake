# The interface text replacement, the word replacement lists and table, the
# word replacement files and the collecting pass.
zembrio_add_test(tools_wording_tests LABELS tools tools-wording
  SOURCES wording/textreplace_test.cpp wording/wordreplacementlist_test.cpp wording/wordreplacementfiles_test.cpp
  LIBS zapp)
