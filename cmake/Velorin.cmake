# Helpers shared by every folder of the tree.

# velorin_library(<target> [DEPS <libs...>])
# A static library made of every .cpp in the current folder (new files are picked up at configure time).
function(velorin_library target)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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

# velorin_tests(<target> [DB] [LIBS <libs...>])
# One GoogleTest program made of every .cpp in the current folder. DB tests run against the private
# MariaDB server; they find it through VELORIN_TESTDB_DIR (socket <dir>/mysqld.sock, root without password).
function(velorin_tests target)
  cmake_parse_arguments(A "DB" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${A_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    VELORIN_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VELORIN_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(props ENVIRONMENT "VELORIN_TESTDB_DIR=${VELORIN_TESTDB_DIR}")
  if(A_DB)
    list(APPEND props FIXTURES_REQUIRED testdb RESOURCE_LOCK ${target}_db)
  endif()
  gtest_discover_tests(${target} PROPERTIES ${props} DISCOVERY_TIMEOUT 60)
endfunction()
