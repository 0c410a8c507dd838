# Writes the page's service worker from its template, with the build's name: a hash of the
# name and content of every file the worker keeps, so that any change to any of them makes a
# new worker that brings the whole new build in.
#
#   cmake -DSITE=<folder of the page> -DTEMPLATE=<sw.js> -DFILES="<file>;<file>;..." -P this
# A file name of "./" stands for the page's folder, which is served as index.html.

set(_listing "")
set(_files_js "")
foreach(_file IN LISTS FILES)
  set(_on_disk ${_file})
  if(_file STREQUAL "./")
    set(_on_disk index.html)
  endif()
  if(NOT EXISTS ${SITE}/${_on_disk})
    message(FATAL_ERROR "the service worker keeps ${_file}, which the page does not have")
  endif()
  file(SHA256 ${SITE}/${_on_disk} _hash)
  string(APPEND _listing "${_file} ${_hash}\n")
  if(NOT _files_js STREQUAL "")
    string(APPEND _files_js ", ")
  endif()
  string(APPEND _files_js "'${_file}'")
endforeach()
string(SHA256 _build "${_listing}")
string(SUBSTRING ${_build} 0 16 RAILRING_BUILD)
set(RAILRING_FILES ${_files_js})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
# configure_file leaves an unchanged file as it was; the build still sees it done.
file(TOUCH ${SITE}/sw.js)
