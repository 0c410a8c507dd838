# Run by the build every time (cmake -P): writes OUTPUT, a header with the commit the build is
# made from, and leaves it untouched when that has not changed, so nothing is compiled again.
# VERSION, when given, is used as it is: a build from an unpacked copy has no history to ask.
if(NOT VERSION)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE _commit OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE _failed ERROR_QUIET)
    if(NOT _failed AND _commit)
      set(VERSION ${_commit})
      # Changes not yet committed make a build that no commit describes.
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} status --porcelain
                              --untracked-files=no
                      OUTPUT_VARIABLE _changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(_changes)
        string(APPEND VERSION " (modified)")
      endif()
    endif()
  endif()
endif()
if(NOT VERSION)
  set(VERSION "unknown")
endif()
string(REPLACE "\"" "" VERSION "${VERSION}")
set(_text "// Written by the build from the commit it is made from.\n#pragma once\n#define RAILRING_BUILD_VERSION \"${VERSION}\"\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} _old)
endif()
if(NOT _old STREQUAL _text)
  file(WRITE ${OUTPUT} "${_text}")
endif()
