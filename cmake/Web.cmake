# The browser build's dependencies, under emscripten: the header-only libraries come from the Debian
# packages the native build uses (through a folder of links, so that the host's C headers stay out of
# the way), OpenAL and GLES 3 (WebGL 2) are emscripten's own, and SQLite is compiled from the
# amalgamation that scripts/install-deps --web fetches. The same target names as the native build's
# find_package, so that the layers' CMake files need no second form.
enable_language(C)  # SQLite and stb
set(STICKER_ROOM_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps CACHE PATH
    "Where scripts/install-deps --web put the SQLite amalgamation and playwright-core")
if(NOT EXISTS ${STICKER_ROOM_WEB_DEPS}/sqlite3/sqlite3.c)
  message(FATAL_ERROR "The SQLite amalgamation is missing from ${STICKER_ROOM_WEB_DEPS}: run "
                      "scripts/install-deps --web")
endif()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library glm nlohmann stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})

# Debian's stb ships its implementations as a prebuilt host library: here they are compiled in.
add_library(web_stb STATIC ${PROJECT_SOURCE_DIR}/cmake/web/StbImplementations.c)
target_include_directories(web_stb SYSTEM PUBLIC ${host_headers} ${host_headers}/stb)
add_library(PkgConfig::STB ALIAS web_stb)

# No threads and no shared memory in the page: SQLite runs single-threaded, keeps its WAL index in the
# heap (exclusive locking) and loads no extensions.
add_library(web_sqlite STATIC ${STICKER_ROOM_WEB_DEPS}/sqlite3/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${STICKER_ROOM_WEB_DEPS}/sqlite3)
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                           SQLITE_DEFAULT_LOCKING_MODE=1 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

add_library(OpenAL::OpenAL INTERFACE IMPORTED)
target_link_options(OpenAL::OpenAL INTERFACE -lopenal)
add_library(Threads::Threads INTERFACE IMPORTED)

# What every object of the browser build is compiled with: the coroutines of this clang's C++ library.
# clang 14 warns that the experimental form goes away in 15; this toolchain has no other. A routine that
# awaits another hands over by a tail call (symmetric transfer), which WebAssembly has as a feature of
# its own: Chrome 112, Firefox 121 and Safari 18.2 on.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts> $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>
                    -mtail-call)
add_link_options(-mtail-call)
add_compile_definitions(STICKER_ROOM_SINGLE_THREADED)
