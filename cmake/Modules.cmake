# A folder's headers are reached as "<folder>/..." only by the targets that link its
# library: the include root of each is a directory in the build tree holding nothing but a
# link to that folder, so including a header of a library not linked fails to compile.
function(expose_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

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

# A game subsystem: the folder <name>/ as the library game_<name>, seeing its own headers
# and those of the libraries it is given (docs/layout.md holds which may call which).
function(game_subsystem name)
  game_module(game_${name} ${name} ${ARGN})
  expose_folder(game_${name} ${name})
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
  # Tests that link the game load its maps, whose navigation meshes the build bakes; without
  # them every map load would bake its mesh again.
  if("game" IN_LIST ARGN)
    add_dependencies(test_${name} generated_navmeshes)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60)
endfunction()
