# One test executable per folder of tests/, linked against the given libraries.
function(railring_tests name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  if(EMSCRIPTEN)
    # The store tests open SQLite files, which the browser build does not have.
    list(FILTER _srcs EXCLUDE REGEX "/tests/engine/KeyValueStoreTest\\.cpp$")
  endif()
  add_executable(${name} ${_srcs})
  if(EMSCRIPTEN)
    # Under node the tests read the assets and write their files where they lie.
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  endif()
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE RAILRING_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(_env "RAILRING_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # The software GL driver compiles shaders into code whose allocations the leak
  # checker cannot trace to their owner and reports as leaks; programs that open a
  # GL context (the end-to-end tests start the windowed game too) keep the address
  # checks but not the leak check. The game's own code is leak-checked in-process
  # by the scenario and game-root tests.
  if(name MATCHES "^test_(desktop|e2e)$")
    # One variable only: the discovered tests take a single ENVIRONMENT entry.
    set(_env "ASAN_OPTIONS=halt_on_error=1:detect_leaks=0")
  endif()
  set(_filter "*")
  if(EMSCRIPTEN)
    # Links and pipes in the player's folders do not exist in a page, and node's emulation of
    # the file system does not refuse them the way the desktop's does.
    set(_filter "-FileAnalyticsClientTest.SymbolicLinkOrPipe*:DesignerDataTest.OnlyPlainFiles*")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${_filter}"
                       PROPERTIES ENVIRONMENT "${_env}")
endfunction()
