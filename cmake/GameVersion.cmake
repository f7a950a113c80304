# Run at every build (cmake -P): the game's version is the project's version, plus the git description
# of the source when it is a git checkout (commit, tags, local changes), made safe for a Debian version:
# 0.1.0 from a tarball or at a tag v0.1.0, 0.1.0+99e60d9 or 0.1.0+v0.1.0.3.g99e60d9.dirty elsewhere.
# Writes HEADER (the C++ string the game shows) and TEXT (the packager's), each only when it changes, so
# that an unchanged version rebuilds nothing.
# In: SOURCE_DIR, PROJECT_VERSION, HEADER, TEXT.
set(version ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --tags --always --dirty=-dirty
                  OUTPUT_VARIABLE description OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed
                  ERROR_QUIET)
  if(NOT failed AND NOT description STREQUAL "" AND NOT description STREQUAL "v${PROJECT_VERSION}")
    string(REPLACE "-" "." description "${description}")
    set(version "${PROJECT_VERSION}+${description}")
  endif()
endif()
file(CONFIGURE OUTPUT ${HEADER} CONTENT "#define STICKER_ROOM_VERSION \"${version}\"\n")
file(CONFIGURE OUTPUT ${TEXT} CONTENT "${version}")
