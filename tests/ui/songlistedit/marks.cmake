# Duplicating rows and finding and removing duplicate songs, marking the
# songs of the selected rows, their colour codes and star ratings.
zembrio_add_test(ui_songlistedit_marks_tests LABELS ui ui-songlist-edit
  SOURCES marks/duplicates_test.cpp marks/marks_test.cpp marks/listduplicates_test.cpp
    marks/markspaint_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_songlistedit_marks_tests zembrio_resources)
