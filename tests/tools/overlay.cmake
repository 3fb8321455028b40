# The overlays: the picture filters, the set-up's chain of questions, the
# overlay window over the main window, the black screen and its guide canvas.
zembrio_add_test(tools_overlay_tests LABELS tools tools-wording
  SOURCES overlay/overlayfilters_test.cpp overlay/overlaysetup_test.cpp overlay/overlaywin_test.cpp
          overlay/blackscreen_test.cpp
  LIBS gui_test_main zapp zuimain)
add_dependencies(tools_overlay_tests zembrio_resources)
