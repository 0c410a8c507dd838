# The game's folders of src/, from the ground up. A folder includes platform/, itself and the
# folders listed before it, never one listed after it; so no two folders lean on each other.
# platform/ lies below them all, engine/ beside them (it sees platform/ only) and main/ above
# them all: it is the only code that knows both the game and the engine. A type that several
# folders share, and that would pull its folder's neighbours in, lives in a small folder of its
# own low in the list. The build compiles these folders into rr_game, and the LayerRule test
# checks every include against this order (cmake/CheckLayers.cmake).
set(RR_GAME_LAYERS
    frame        # the observer, the drive input, focus and pause
    analytics    # wave start and finish events
    pool         # the pool interface and the pool of scene objects
    savekeys     # the bounds of stored numbers and the stored names of the upgrades
    currency     # the game's currency and the wallet that holds it
    saveslots    # the interfaces the game's parts save their progress through
    balance      # the designer's balance numbers
    grid         # the four directions of the grid and their arithmetic
    rails        # rail data and geometry, rail pieces and their pools
    field        # grid, storages, play field, the rail registry, capture and pending cells
    scenery      # props, rotator, normal smoothing
    level        # levels, zone looks, the field's loading and level asset checks
    enemies      # zombies, the enemy controller, waves and their creation
    combat       # cannons, projectiles, hit effects
    train        # train movement, carriages, their fire control and their stored record
    economy      # gold and the four upgrades
    designer     # the designer data loaded and checked as a whole
    persistence  # the progress store and the save slots
    feedback     # the sounds and vibrations of play
    ui           # head-up display, upgrade buttons, world texts and capture flags
    tutorial     # the first-run tutorial
    app          # the composition root: the containers that wire the game
)

# The folders of src/ outside the game's order.
set(RR_OUTER_DIRS platform engine main)

# Sets out_var to the game folders under source_dir: those of the order that exist, in order,
# then any other folder (outside platform/, engine/ and main/) in name order. The build takes
# them all, so a new folder compiles at once; the LayerRule test fails until it has its place
# in the order.
function(railring_game_folders source_dir out_var)
  # In the build, a folder added later configures the build again.
  set(_depends CONFIGURE_DEPENDS)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(_depends)
  endif()
  file(GLOB _tops ${_depends} LIST_DIRECTORIES true RELATIVE ${source_dir} ${source_dir}/*)
  list(SORT _tops)
  set(_found)
  foreach(_dir ${RR_GAME_LAYERS})
    if(IS_DIRECTORY ${source_dir}/${_dir})
      list(APPEND _found ${_dir})
    endif()
  endforeach()
  foreach(_dir ${_tops})
    if(IS_DIRECTORY ${source_dir}/${_dir} AND NOT _dir IN_LIST RR_GAME_LAYERS
       AND NOT _dir IN_LIST RR_OUTER_DIRS)
      list(APPEND _found ${_dir})
    endif()
  endforeach()
  set(${out_var} ${_found} PARENT_SCOPE)
endfunction()
