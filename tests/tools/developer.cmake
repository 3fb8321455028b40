# The developer tools: the terminal command catalogue run through the shell,
# the task list with its files, keys and drawing, the project file scan, the
# number text and pointer position holders, and the developer window, on
# offscreen widgets against the recording stand-in engine.
zembrio_add_test(tools_developer_tests LABELS tools tools-wording
  SOURCES developer/terminals_test.cpp developer/tasklist_test.cpp developer/projectscan_test.cpp
          developer/holders_test.cpp developer/developerwin_test.cpp
  LIBS gui_test_main zapp ztools zuikit)
add_dependencies(tools_developer_tests zembrio_resources)
zembrio_use_vorta_standin(tools_developer_tests vorta_standin)
