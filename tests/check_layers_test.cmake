# The layer check itself, on one-file trees: each case is a file, what it includes, and whether the
# check must refuse it. Usage: cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P this file
set(cases
  "engine/core/A.h|\"game/flow/GameManager.h\"|refused"
  "engine/runtime/A.cpp|\"engine/backend/OpenALOutput.h\"|refused"
  "game/coloring/A.cpp|<SDL.h>|refused"
  "platform/A.cpp|<epoxy/gl.h>|refused"
  "engine/audio/A.cpp|<AL/al.h>|refused"
  "kit/utilities/A.h|\"kit/casual/consumables/Consumable.h\"|refused"
  "platform/A.h|\"kit/utilities/timing/CompactCouroutines.h\"|refused"
  "game/flow/A.h|\"app/App.h\"|refused"
  "game/flow/A.h|\"engine/backend/SdlBackend.h\"|refused"
  "engine/backend/A.cpp|\"platform/UiScreens.h\"|refused"
  "engine/scene/A.cpp|\"tests/support/EngineFixture.h\"|refused"
  "app/A.cpp|\"engine/backend/SdlBackend.h\"|allowed"
  "engine/backend/A.cpp|<SDL.h>|allowed"
  "engine/backend/A.cpp|\"engine/scene/Scene.h\"|allowed"
  "game/flow/A.h|\"platform/UiScreens.h\"|allowed"
  "kit/casual/A.h|\"kit/utilities/timing/CompactCouroutines.h\"|allowed"
  "engine/core/A.h|<nlohmann/json.hpp>|allowed")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${file} "#include ${header}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK} RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_QUIET)
  set(got allowed)
  if(NOT result EQUAL 0)
    set(got refused)
  endif()
  if(NOT got STREQUAL expected)
    string(APPEND failures "  ${file} including ${header}: ${got}, should be ${expected}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "The layer check is wrong about:\n${failures}")
endif()
