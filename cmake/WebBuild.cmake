# The browser build under emcmake: Debian's em++ with its own libc++ and libc headers.
#
# Debian's CMake package files of the header-only libraries point at /usr/include, and
# putting that folder on em++'s include path hides em++'s own C headers. So the libraries
# are reached through a folder of links holding only their own headers, behind imported
# targets of the same names the desktop build finds.

set(RR_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${RR_WEB_INCLUDE})
foreach(_lib glm nlohmann fmt stb CLI)
  if(NOT EXISTS /usr/include/${_lib})
    message(FATAL_ERROR "/usr/include/${_lib} is missing: run make deps")
  endif()
  file(CREATE_LINK /usr/include/${_lib} ${RR_WEB_INCLUDE}/${_lib} SYMBOLIC)
endforeach()

add_library(rr_web_headers INTERFACE)
target_include_directories(rr_web_headers SYSTEM INTERFACE ${RR_WEB_INCLUDE})

add_library(glm::glm ALIAS rr_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS rr_web_headers)
add_library(CLI11::CLI11 ALIAS rr_web_headers)
# fmt has no library to link here, so it is used header-only.
add_library(rr_web_fmt INTERFACE)
target_link_libraries(rr_web_fmt INTERFACE rr_web_headers)
target_compile_definitions(rr_web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS rr_web_fmt)

# Without wasm exceptions em++ ignores every throw, and a corrupt stored text that the
# desktop catches would end the page on every load.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# The unit tests run under node, which needs its own fetch switched off to load em++'s
# output, and see the real file system so they read the assets where they lie.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
if(RAILRING_WEB_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(_t gtest gmock gtest_main)
    if(NOT TARGET GTest::${_t})
      add_library(GTest::${_t} ALIAS ${_t})
    endif()
  endforeach()
endif()
