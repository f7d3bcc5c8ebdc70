# cs_library(NAME DIR [DEPS...]): a static library cs_NAME from every .cpp in
# DIR. DEPS are sibling library names (core, render, ...) or imported targets
# (SQLite::SQLite3). A folder without sources yet becomes an interface library,
# so that the dependency graph is complete from the start.
function(cs_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  set(deps Threads::Threads)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "::")
      list(APPEND deps ${dep})
    else()
      list(APPEND deps cs_${dep})
    endif()
  endforeach()
  if(sources)
    add_library(cs_${name} STATIC ${sources})
    target_include_directories(cs_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(cs_${name} PUBLIC ${deps})
  else()
    add_library(cs_${name} INTERFACE)
    target_include_directories(cs_${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(cs_${name} INTERFACE ${deps})
  endif()
endfunction()

# cs_test_dir(DIR LIB): one GoogleTest executable per test folder, linked with
# the library of the folder it mirrors.
function(cs_test_dir dir lib)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${dir}")
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE cs_${lib} cs_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
