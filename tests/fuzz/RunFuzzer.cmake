# Runs one harness from its seeds (with its dictionary of the words they use) in a fresh work folder:
# for RUNS inputs, or for $ENV{STICKER_ROOM_FUZZ_SECONDS} seconds when that is set (scripts/fuzz).
# The inputs it finds go to WORK/corpus, never into the committed seeds; a crash goes to WORK/crash-*.
# The game's own log lines are silenced (-close_fd_mask=2); libFuzzer's report still shows.
file(REMOVE_RECURSE ${WORK}/corpus)
file(MAKE_DIRECTORY ${WORK}/corpus)
if(DEFINED ENV{STICKER_ROOM_FUZZ_SECONDS})
  set(limit -max_total_time=$ENV{STICKER_ROOM_FUZZ_SECONDS})
else()
  set(limit -runs=${RUNS} -seed=1)
endif()
set(ENV{LSAN_OPTIONS} "suppressions=${SUPPRESSIONS}")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1")
execute_process(COMMAND ${FUZZER} ${limit} -dict=${DICT} -close_fd_mask=2 -timeout=10 -rss_limit_mb=2048
                        -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}): the input is under ${WORK}/; run the harness on it "
                      "to see the game's log and the report")
endif()
