# What the credits screen shows of the build: the commit it is made from and the components of
# THIRD_PARTY_NOTICES that go into this kind of build (desktop or web). Included where
# rr_session is defined, so that the generated files are its sources.

set(RAILRING_VERSION "" CACHE STRING "The version the credits show; empty asks git for the commit")
set(RR_GENERATED ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${RR_GENERATED})
if(EMSCRIPTEN)
  set(RR_BUILD_KIND web)
else()
  set(RR_BUILD_KIND desktop)
endif()

# Runs on every build; the header changes only when the commit does.
add_custom_target(railring_version
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${RR_GENERATED}/BuildVersion.h
          "-DVERSION=${RAILRING_VERSION}" -P ${PROJECT_SOURCE_DIR}/cmake/BuildVersion.cmake
  BYPRODUCTS ${RR_GENERATED}/BuildVersion.h
  COMMENT "Reading the build's commit")

set(RR_NOTICES_TOOL ${PROJECT_SOURCE_DIR}/tools/notices/notices.py)
add_custom_command(OUTPUT ${RR_GENERATED}/CreditsComponents.inc
  COMMAND Python3::Interpreter ${RR_NOTICES_TOOL} --notices ${RR_NOTICES} credits
          --kind ${RR_BUILD_KIND} --out ${RR_GENERATED}/CreditsComponents.inc
  DEPENDS ${RR_NOTICES} ${RR_NOTICES_TOOL}
  COMMENT "Listing the components of the credits")

target_sources(rr_session PRIVATE ${RR_GENERATED}/CreditsComponents.inc)
target_include_directories(rr_session PRIVATE ${RR_GENERATED})
add_dependencies(rr_session railring_version)
