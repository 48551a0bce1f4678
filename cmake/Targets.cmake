# The three kinds of target in this tree. Each takes
#   SOURCES  patterns, searched recursively from the calling folder
#   EXCEPT   patterns to leave out again
#   LINK     what it depends on

macro(hall_collect_sources)
    cmake_parse_arguments(ARG "SEEDS" "" "SOURCES;EXCEPT;LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(ARG_EXCEPT)
        file(GLOB_RECURSE excepted CONFIGURE_DEPENDS ${ARG_EXCEPT})
        list(REMOVE_ITEM sources ${excepted})
    endif()
endmacro()

function(hall_library name)
    hall_collect_sources(${ARGN})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_LINK})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINK})
    endif()
endfunction()

function(hall_program name)
    hall_collect_sources(${ARGN})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARG_LINK})
    endif()
endfunction()

# CTest runs every test in a process of its own, so the process-wide objects need no reset hooks.
# With SEEDS, its journeys are recorded for the fuzzers in a build that has them.
function(hall_tests name)
    if(HALL_FUZZ AND "SEEDS" IN_LIST ARGN)
        set(recording FIXTURES_SETUP seeds ENVIRONMENT HALL_SEEDS=${HALL_SEEDS})
    endif()
    hall_program(${name} ${ARGN})
    if(TARGET ${name})
        target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 300 LABELS ${name} ${recording})
    endif()
endfunction()
