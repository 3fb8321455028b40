# The main road on the started program (tests/ui/mainroad/road/): the
# library's folder drops, row drags and the key poller's actions, a picture
# folder dropped on a picture list, a previewed picture in the picture
# window's pane (also labelled ui-picturepane), the picture window reached
# from the library's preview and made full screen, and its image library
# (also labelled ui-picturewindow), and a deck's movie opened in the video
# window and following the deck (also labelled ui-picturewindow); and the
# road end to end on the real engine and the JACK server's paced device,
# and the recording review on it (also labelled ui-recording), and a
# composition's takes on it (also labelled composition-playback), and the
# composition editor's transport and record buttons on it (also labelled
# composition-controls, grabs to build/screens/composition-controls/).
# Grabs to build/screens/ui-main-road/.
zembrio_add_test(ui_mainroad_library_tests LABELS ui ui-main-road
  SOURCES road/librarydrops_test.cpp road/picturedrops_test.cpp road/picturepreview_test.cpp
          road/picturewindowroad_test.cpp road/imagelistroad_test.cpp road/deckvideo_test.cpp
  LIBS gui_test_main zapp
  EXTRA_LABEL ui-picturepane ui-picturewindow
  FOR_TESTS "PicturePanePreview" "PictureWindowRoad|ImageListInProgram|DeckVideoInProgram")
add_dependencies(ui_mainroad_library_tests zembrio_resources vorta)
zembrio_add_test(ui_mainroad_road_tests LABELS ui ui-main-road
  SOURCES road/mainroad_test.cpp road/listend_test.cpp road/recordingreview_test.cpp road/recordtofile_test.cpp
    road/compositionrecord_test.cpp road/compositioncontrols_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack
  EXTRA_LABEL fault-review ui-recording ui-recording composition-playback ui-recording composition-controls
  FOR_TESTS "SongsAddedBelowWhileTheLastSongPlaysOut" "RecordingReview" "RecordToFile" "CompositionRecordOnJack"
    "CompositionRecordOnJack.ATakeTheReviewWindowFailsToSave" "CompositionControlsOnJack")
add_dependencies(ui_mainroad_road_tests zembrio_resources vorta)
# The transition editor on the started program with the real engine on the
# JACK server's paced device: the hand-over drawn as two waveforms, its
# preview through the hand-over and its navigator. Grabs to
# build/screens/ui-transition-view/.
# The editing of the hand-over by mouse and its menu are labelled
# ui-transition-edit as well; grabs to build/screens/ui-transition-edit/.
# The fade editor from the Edit menu and the transition sample panel from
# the editor's "Sample" button are labelled ui-fade-editor as well; grabs to
# build/screens/ui-fade-editor/. The transition effects panel reached from the
# editor's "Effects" button is labelled ui-transition-effects; grabs to
# build/screens/ui-transition-effects/.
zembrio_add_test(ui_mainroad_transitionview_tests LABELS ui ui-main-road ui-transition-view
  SOURCES road/transitionview_test.cpp road/transitionpreview_test.cpp road/transitionedit_test.cpp
          road/fadeeditor_test.cpp road/transitioneffects_test.cpp
  LIBS gui_test_main zapp
  FIXTURES jack
  EXTRA_LABEL ui-transition-edit ui-fade-editor ui-transition-effects
  FOR_TESTS "TransitionEditInProgram" "FadeEditorInProgram" "TransitionEffectsInProgram")
target_include_directories(ui_mainroad_transitionview_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine)
add_dependencies(ui_mainroad_transitionview_tests zembrio_resources vorta)
