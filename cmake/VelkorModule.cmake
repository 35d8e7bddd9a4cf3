# One library per engine module and per game subsystem.
#
# A module's headers are reachable only as "<path from the repository root>/<header>.h" and only
# by targets that link the module, so an include that points the wrong way (a lower module using
# a higher one, or a subsystem using one it does not declare) fails to compile. Each module gets a
# private include root in the build tree that holds one symbolic link to its own folder.
#
#   velkor_module(<target> [SOURCES files...] [DEPS targets...] [PRIVATE_DEPS targets...])
#
# DEPS are part of the module's interface (their headers appear in its headers); PRIVATE_DEPS are
# used only by its sources. A module without sources is an interface library.
function(velkor_module target)
    cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(link_parent ${root}/${prefix} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    if(NOT EXISTS ${root}/${prefix})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    endif()
    if(M_SOURCES)
        add_library(${target} STATIC ${M_SOURCES})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS} velkor_warnings)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${M_DEPS})
    endif()
endfunction()

# A GoogleTest executable whose cases CTest lists one by one. Every test program shares one
# precompiled header (tests/support/precompiled.h: GoogleTest, GLM, the standard containers),
# built once.
#   velkor_test(<target> SOURCES files... DEPS targets...)
function(velkor_test target)
    cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
    if(NOT TARGET velkor_test_pch)
        add_library(velkor_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/precompiled.cpp)
        target_link_libraries(velkor_test_pch PRIVATE GTest::gtest GTest::gmock velkor_warnings)
        target_precompile_headers(velkor_test_pch PRIVATE
                                  ${PROJECT_SOURCE_DIR}/tests/support/precompiled.h)
    endif()
    add_executable(${target} ${T_SOURCES})
    target_precompile_headers(${target} REUSE_FROM velkor_test_pch)
    target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main velkor_warnings)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "VELKOR_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
