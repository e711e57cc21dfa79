# The whole game killed with SIGKILL at random moments of a headless autoplay and continued:
# a short run of tools/kill-test.py (its default of 300 rounds is for a run by hand).
find_program(VELLMORA_PYTHON3 python3)
if(VELLMORA_PYTHON3)
  add_test(NAME kill_and_continue
    COMMAND ${VELLMORA_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/kill-test.py --rounds 20 --jobs 2
            --game $<TARGET_FILE:vellmora> --save-tool $<TARGET_FILE:vellmora-save>)
  set_tests_properties(kill_and_continue PROPERTIES TIMEOUT 300)
else()
  add_test(NAME kill_and_continue
    COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: python3 is missing; the game is not killed and continued")
  set_tests_properties(kill_and_continue PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()
