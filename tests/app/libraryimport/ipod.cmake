# The iPod reader: detection on temporary folders made volumes, the reading
# of databases that scripts/make-ipod-fixtures writes from the record
# layouts (whole, damaged and cut), the refresh test and the re-pointing of
# the program's lists.
set(ZEMBRIO_IPOD_FIXTURES "${CMAKE_CURRENT_BINARY_DIR}/ipod-fixtures")
add_custom_command(
  OUTPUT "${ZEMBRIO_IPOD_FIXTURES}/ipod.itdb"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/make-ipod-fixtures" "${ZEMBRIO_IPOD_FIXTURES}"
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/make-ipod-fixtures"
  COMMENT "Writing the iPod database fixtures")
add_custom_target(app_import_ipod_fixtures DEPENDS "${ZEMBRIO_IPOD_FIXTURES}/ipod.itdb")
zembrio_add_test(app_import_ipod_tests LABELS app library-import SOURCES ipod/ipod_test.cpp LIBS zapp)
target_compile_definitions(app_import_ipod_tests PRIVATE ZEMBRIO_IPOD_FIXTURES="${ZEMBRIO_IPOD_FIXTURES}")
add_dependencies(app_import_ipod_tests app_import_ipod_fixtures)
