# The file browser's locations list of the library panel (painting, choosing,
# Backspace, drops and moves by QTest on an offscreen canvas), its options
# menu, the history of chosen folders with its file, and the folder
# listing; the video window. Grabs to build/screens/ui-library-extras/ (the
# video window's to build/screens/ui-documents/).
zembrio_add_test(ui_libraryextras_filebrowser_tests LABELS ui ui-library-extras ui-playlist-files ui-documents
  SOURCES filebrowser/locations_test.cpp filebrowser/options_test.cpp filebrowser/history_test.cpp
  filebrowser/videowindow_test.cpp
  LIBS gui_test_main zapp)
add_dependencies(ui_libraryextras_filebrowser_tests zembrio_resources vorta)
