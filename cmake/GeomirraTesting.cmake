# geomirra_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary, run headless as one CTest test (a Qt start per case would
# cost more than the cases themselves).
function(geomirra_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} geomirra_test_main GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime"
    TIMEOUT 600)
endfunction()
