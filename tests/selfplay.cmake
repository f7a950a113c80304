# Plays LEVELS levels headless on a fresh data folder; fails unless the game exits 0 having completed
# every one of them (a sanitizer's report makes it exit otherwise).
# Usage: cmake -DGAME=<sticker-room> -DLEVELS=<N> -DDATA=<scratch folder> -P selfplay.cmake
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${GAME} --headless --autoplay ${LEVELS} --data-dir ${DATA}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REGEX MATCHALL "level-complete level=" completed "${output}")
list(LENGTH completed count)
if(NOT result EQUAL 0 OR NOT count EQUAL LEVELS)
  message(FATAL_ERROR "Self-play of ${LEVELS} levels completed ${count} and exited with ${result}; the "
                      "data folder is kept in ${DATA}.\n${output}\n${errors}")
endif()
file(REMOVE_RECURSE ${DATA})
