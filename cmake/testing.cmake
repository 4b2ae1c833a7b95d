# pictavo_test(<name> SOURCES <files...> LIBS <targets...> [PROPERTIES <CTest test properties...>])
# One GoogleTest executable, run headless on Qt's offscreen platform, each case its own CTest test
# with the properties given besides its time limit.
find_package(GTest REQUIRED)
include(GoogleTest)

function(pictavo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${T_LIBS} GTest::gtest GTest::gmock)
  pictavo_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The environment goes in through a launcher: a list-valued ENVIRONMENT property keeps only its
  # first entry on the way through test discovery.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;QT_QPA_PLATFORM=offscreen;PICTAVO_PROGRAM_FOLDER=${PROGRAM_FOLDER};PICTAVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES TIMEOUT 300 ${T_PROPERTIES})
endfunction()
