# Playlist documents in the started program: the main playlist panel's title
# control and its menu, "Save As..." through the program's chooser, "Default"
# and the document reopened at the next start; and the composition editor's
# document saved from the "File" menu, and its render dialog from the same
# menu, and its analyzer panel from the editor's "Analyzer" button (also
# labelled composition-analyzer), and the editor's lists taking library
# rows and duplicating a part from their menu (composition-view), and the
# editor's panels, quick render menu and document menu (composition-menus). Grabs to build/screens/ui-documents/
# and build/screens/composition-document/ and
# build/screens/composition-playback/.
zembrio_add_test(ui_mainroad_documents_tests LABELS ui ui-documents ui-playlist-files composition-document
  SOURCES documents/documents_test.cpp documents/editordocument_test.cpp documents/editorrender_test.cpp
    documents/editoranalyzer_test.cpp documents/editorview_test.cpp documents/editormenus_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL composition-playback composition-analyzer composition-view composition-menus
  FOR_TESTS "^EditorRenderInTheProgram" "^EditorAnalyzerInTheProgram" "^EditorViewInTheProgram"
    "^EditorMenusInTheProgram")
add_dependencies(ui_mainroad_documents_tests zembrio_resources vorta)
