# Fails when a source file breaks the dependency rule of the layers:
#   - a game folder includes platform/, itself and the game folders below it in the order of
#     cmake/GameLayers.cmake: never one above it, engine/, main/, SDL, GL, EGL, SQLite or
#     emscripten;
#   - every folder of src/ outside platform/, engine/ and main/ has its place in that order;
#   - platform/ includes platform/ only;
#   - engine/ never includes the game or main/.
# With no include running up the order, no two folders can lean on each other.
# Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
# A relative folder is taken from where the script is run; one without sources is an error,
# not a tree that keeps the rule.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)

set(_outside "SDL|GL/|GLES|EGL/|KHR/|sqlite3|emscripten")
string(JOIN "|" _layer_alt ${RR_GAME_LAYERS})

set(_violations)
railring_game_folders(${SOURCE_DIR} _game_dirs)
foreach(_dir ${_game_dirs})
  if(NOT _dir IN_LIST RR_GAME_LAYERS)
    list(APPEND _violations "${_dir}/: a folder with no place in RR_GAME_LAYERS")
  endif()
endforeach()

file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
if(NOT _files)
  message(FATAL_ERROR "no sources under ${SOURCE_DIR}")
endif()
set(_upward 0)
foreach(_file ${_files})
  string(REGEX MATCH "^[^/]+" _top "${_file}")
  list(FIND RR_GAME_LAYERS "${_top}" _rank)
  if(_rank GREATER_EQUAL 0)
    set(_forbidden "engine/|main/|${_outside}")
  elseif(_top STREQUAL "platform")
    set(_forbidden "engine/|main/|(${_layer_alt})/|${_outside}")
  elseif(_top STREQUAL "engine")
    set(_forbidden "main/|(${_layer_alt})/")
  else()
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line ${_includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" _target "${_line}")
    if(_target MATCHES "^(${_forbidden})")
      list(APPEND _violations "${_file}: includes ${_target}")
    elseif(_rank GREATER_EQUAL 0 AND _target MATCHES "^(${_layer_alt})/")
      string(REGEX MATCH "^[^/]+" _target_top "${_target}")
      list(FIND RR_GAME_LAYERS "${_target_top}" _target_rank)
      if(_target_rank GREATER _rank)
        list(APPEND _violations "${_file}: includes ${_target}, above ${_top}/ in the order")
        math(EXPR _upward "${_upward} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(_violations)
  list(LENGTH _violations _count)
  string(JOIN "\n  " _text ${_violations})
  message(FATAL_ERROR "${_count} break(s) of the layer rule, ${_upward} of them include(s) "
                      "running up the order:\n  ${_text}")
endif()
list(LENGTH _game_dirs _folder_count)
message(STATUS "layer rule kept by ${SOURCE_DIR}: ${_folder_count} game folders in order")
