# A module is a folder of sources compiled into one static library. Sources are
# globbed so that adding a file needs no edit here.
function(game_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC project_options ${ARGN})
endfunction()

# One test executable per folder under tests/, discovered test by test; called from
# that folder's CMakeLists.txt with the libraries the tests need. Tests find assets/ and
# the build's generated/ folder by looking up from the executable, as the game does.
function(game_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE test_support ${ARGN})
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
endfunction()
