# The shipped text tables are what tools/content/source builds: a key typed into a table by hand
# would be lost the next time an author rebuilds the tables.
find_program(VELLMORA_PYTHON3 python3 REQUIRED)
add_test(NAME content_tables_match_sources
  COMMAND ${VELLMORA_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/content/build_tables.py --check)
