# Helpers shared by every folder of the tree.

# velorin_library(<target> [RECURSE] [DEPS <libs...>] [EXCLUDE <files...>])
# A static library made of every .cpp in the current folder (RECURSE: and in its sub-folders) but
# the EXCLUDE files (new files are picked up at configure time).
function(velorin_library target)
  cmake_parse_arguments(A "RECURSE" "" "DEPS;EXCLUDE" ${ARGN})
  if(A_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
endfunction()

# velorin_subsystem(<folder> [DEPS <libs...>] [EXCLUDE <files...>])
# velorin_<folder>: a static library of every .cpp under app/<folder> and its sub-folders (new files
# and folders are picked up at configure time) but the EXCLUDE files (relative to the folder), using
# DEPS. linkcheck_<folder> links the library on its own with every object in it: a call into a
# library it does not declare fails to link there. The name is added to VELORIN_SUBSYSTEMS.
function(velorin_subsystem folder)
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${dir}/${x})
  endforeach()
  set(target velorin_${folder})
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  else()
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    set_property(GLOBAL APPEND PROPERTY VELORIN_SUBSYSTEM_LIBS ${target})
    add_executable(linkcheck_${folder} ${CMAKE_SOURCE_DIR}/cmake/linkcheck.cpp)
    target_link_libraries(linkcheck_${folder} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  endif()
  set(VELORIN_SUBSYSTEMS ${VELORIN_SUBSYSTEMS} ${target} PARENT_SCOPE)
endfunction()

# velorin_executable(<name> <main.cpp> <library>)
# A program's executable: its entry `main.cpp` over the library that holds the rest of it. Where
# the Qt backend is built the program links it and shows its windows through it on a display
# (VELORIN_WITH_QT, platform/qt/run.h).
function(velorin_executable name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library})
  if(TARGET platform_qt)
    target_link_libraries(${name} PRIVATE platform_qt)
    target_compile_definitions(${name} PRIVATE VELORIN_WITH_QT)
  endif()
endfunction()

# velorin_program(<folder> EXECUTABLE <name> DEPS <libs...>)
# Another program of the system in app/<folder>: velorin_<folder>, a static library of every .cpp
# under the folder but its entry main.cpp, over the shared libraries in DEPS; linkcheck_<folder>
# links it on its own with every object in it, like a subsystem; the executable <name> is main.cpp
# over it (velorin_executable). The library is no subsystem of Velorin_6 (not in VELORIN_SUBSYSTEMS).
function(velorin_program folder)
  cmake_parse_arguments(A "" "EXECUTABLE" "DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM srcs ${dir}/main.cpp)
  set(target velorin_${folder})
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  add_executable(linkcheck_${folder} ${CMAKE_SOURCE_DIR}/cmake/linkcheck.cpp)
  target_link_libraries(linkcheck_${folder} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  velorin_executable(${A_EXECUTABLE} ${dir}/main.cpp ${target})
endfunction()

# velorin_tests(<target> [DB] [NETZ] [RECURSE] [LOCK <resource>] [LIBS <libs...>])
# One GoogleTest program made of every .cpp in the current folder (RECURSE: and in its sub-folders,
# for a test folder that mirrors the sub-folders of its area) and the box check of
# tests/support/boxenwache.cpp. DB tests run against the private
# MariaDB server; they find it through VELORIN_TESTDB_DIR (socket <dir>/mysqld.sock, root without password).
# NETZ tests join the network rig of the run (tests/support/netns.h, fixture netzraum). LOCK: a
# resource no two of the program's tests use at the same time (ctest RESOURCE_LOCK).
# WHOLE: the program also runs once with all its tests in one process (test <target>_whole);
# -DVELORIN_TESTS_WHOLE=ON gives every test program that entry.
function(velorin_tests target)
  cmake_parse_arguments(A "DB;NETZ;RECURSE;WHOLE" "LOCK" "LIBS" ${ARGN})
  if(A_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT srcs)
    return()
  endif()
  # Every program fails a test that leaves a message box it neither answered nor read.
  add_executable(${target} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/boxenwache.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${A_LIBS} vcl_forms GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    VELORIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VELORIN_BUILD_DIR="${CMAKE_BINARY_DIR}")
  # The program's name is each test's label: `ctest -L test_qt` runs one program's tests.
  set(fixtures "")
  set(locks ${A_LOCK})
  if(A_DB)
    list(APPEND fixtures testdb)
    list(APPEND locks ${target}_db)
  endif()
  if(A_NETZ)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/netns.cpp)
    list(APPEND fixtures netzraum)
  endif()
  set(props ENVIRONMENT "VELORIN_TESTDB_DIR=${VELORIN_TESTDB_DIR}" LABELS ${target})
  gtest_discover_tests(${target} PROPERTIES ${props} DISCOVERY_TIMEOUT 60)
  # Fixtures and locks are lists, which test discovery would split: a file read after the
  # discovered tests sets them on every test of the program.
  if(fixtures OR locks)
    set(extra ${CMAKE_CURRENT_BINARY_DIR}/${target}_eigenschaften.cmake)
    file(WRITE ${extra} "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES")
    if(fixtures)
      file(APPEND ${extra} " FIXTURES_REQUIRED \"${fixtures}\"")
    endif()
    if(locks)
      file(APPEND ${extra} " RESOURCE_LOCK \"${locks}\"")
    endif()
    file(APPEND ${extra} ")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${extra})
  endif()
  # WHOLE: the program once more with all its tests in one process, as a developer runs it, so
  # that a test which leaves a form, a pointer or a setting behind fails the tests after it.
  if(A_WHOLE OR VELORIN_TESTS_WHOLE)
    add_test(NAME ${target}_whole COMMAND ${target})
    set_tests_properties(${target}_whole PROPERTIES ${props} TIMEOUT 900)
    if(fixtures)
      set_tests_properties(${target}_whole PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    endif()
    if(locks)
      set_tests_properties(${target}_whole PROPERTIES RESOURCE_LOCK "${locks}")
    endif()
  endif()
endfunction()
