# Fails when a source file breaks the dependency rule of the layers:
#   - the game folders include platform/ and each other only: never engine/, main/, app/
#     (app/ composes the game, nothing below it may lean on it), SDL, GL, EGL, SQLite or
#     emscripten;
#   - platform/ includes platform/ only;
#   - engine/ never includes the game or main/.
# Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
# A relative folder is taken from where the script is run; one without sources is an error,
# not a tree that keeps the rule.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Every folder of src/ but these is a game folder, so a new subsystem's folder is checked too.
set(_outer_dirs platform engine main app)
set(_outside "SDL|GL/|GLES|EGL/|KHR/|sqlite3|emscripten")
file(GLOB _tops LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(_game_dirs)
foreach(_dir ${_tops})
  if(IS_DIRECTORY ${SOURCE_DIR}/${_dir} AND NOT _dir IN_LIST _outer_dirs)
    list(APPEND _game_dirs ${_dir})
  endif()
endforeach()
string(JOIN "|" _game_alt app ${_game_dirs})

set(_violations)
file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
if(NOT _files)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
foreach(_file ${_files})
  string(REGEX MATCH "^[^/]+" _top "${_file}")
  set(_forbidden)
  if(_top STREQUAL "app")
    set(_forbidden "engine/|main/|${_outside}")
  elseif(_top IN_LIST _game_dirs)
    set(_forbidden "engine/|main/|app/|${_outside}")
  elseif(_top STREQUAL "platform")
    set(_forbidden "engine/|main/|${_game_alt}/|${_outside}")
  elseif(_top STREQUAL "engine")
    set(_forbidden "main/|(${_game_alt})/")
  else()
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line ${_includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" _target "${_line}")
    if(_target MATCHES "^(${_forbidden})")
      list(APPEND _violations "${_file}: includes ${_target}")
    endif()
  endforeach()
endforeach()

if(_violations)
  list(LENGTH _violations _count)
  string(JOIN "\n  " _text ${_violations})
  message(FATAL_ERROR "${_count} include(s) break the layer rule:\n  ${_text}")
endif()
message(STATUS "layer rule kept by ${SOURCE_DIR}")
