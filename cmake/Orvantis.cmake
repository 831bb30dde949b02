# Warnings for every target of ours (program, libraries, tests, bench, build-time generators). Qt and GoogleTest
# are imported targets, so their headers come in as system headers and stay quiet.
add_compile_options(-Wall -Wextra)
# Our aggregates leave their trailing members out on purpose ({Kind::Warning, text}, {path, table, cells}): the
# language gives those members their default, which is what each call means, so this warning is only noise.
add_compile_options(-Wno-missing-field-initializers)
# The test and sanitize builds turn every warning into an error, so CI fails on any; a user's own build keeps
# them as warnings, so that a newer compiler with new warnings never stops the program from building.
option(ORVANTIS_WERROR "Treat compiler warnings as errors" OFF)
if(ORVANTIS_WERROR)
    add_compile_options(-Werror)
endif()

# Sanitizers for every target: any report stops the program (no recovery), so a test that meets one fails.
if(ORVANTIS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    # GCC's bounds analysis follows the branches the sanitizers add and reports reads that cannot happen (a
    # header read at offset 8 after its size was checked to be 16). The normal build keeps the warning, and
    # here AddressSanitizer checks every access at run time.
    add_compile_options(-Wno-array-bounds)
    add_link_options(-fsanitize=address,undefined)
endif()

# orvantis_add_logic(NAME area SOURCES ... LIBS ...): <area>_logic, QtCore/QtGui only.
function(orvantis_add_logic)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${ARG_NAME}_logic STATIC ${ARG_SOURCES})
    target_include_directories(${ARG_NAME}_logic PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${ARG_NAME}_logic PUBLIC Qt6::Core Qt6::Gui ${ARG_LIBS})
    # Every logic file, with the header of the same name beside it, for the no-Widgets check.
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY ORVANTIS_LOGIC_FILES ${path})
        get_filename_component(dir ${path} DIRECTORY)
        get_filename_component(stem ${path} NAME_WE)
        if(EXISTS ${dir}/${stem}.h AND NOT path STREQUAL ${dir}/${stem}.h)
            set_property(GLOBAL APPEND PROPERTY ORVANTIS_LOGIC_FILES ${dir}/${stem}.h)
        endif()
    endforeach()
endfunction()

# orvantis_write_logic_files(): writes the files of every logic target, one a line, into the file named by
# the global property ORVANTIS_LOGIC_FILES_LIST. Call it deferred to the end of the top-level directory,
# so that every area has added its targets.
function(orvantis_write_logic_files)
    get_property(file GLOBAL PROPERTY ORVANTIS_LOGIC_FILES_LIST)
    get_property(files GLOBAL PROPERTY ORVANTIS_LOGIC_FILES)
    list(REMOVE_DUPLICATES files)
    list(JOIN files "\n" content)
    file(GENERATE OUTPUT ${file} CONTENT "${content}\n")
endfunction()

# orvantis_add_forms(NAME area SOURCES ... LIBS ...): <area>_forms, the screens of an area.
function(orvantis_add_forms)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${ARG_NAME}_forms STATIC ${ARG_SOURCES})
    target_include_directories(${ARG_NAME}_forms PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${ARG_NAME}_forms PUBLIC Qt6::Widgets Qt6::PrintSupport ${ARG_LIBS})
endfunction()

# orvantis_add_test(NAME ... SOURCES ... LIBS ...): one GoogleTest executable, run offscreen.
function(orvantis_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE test_support ${ARG_LIBS} GTest::gtest Qt6::Test)
    # "if (c) EXPECT_…(…);" is how GoogleTest is meant to be used: its macros shield their inner if/else, yet
    # GCC still reports an ambiguous else inside the expansion.
    target_compile_options(${ARG_NAME} PRIVATE -Wno-dangling-else)
    gtest_discover_tests(${ARG_NAME} TEST_PREFIX "${ARG_NAME}."
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=ffmpeg"
        DISCOVERY_TIMEOUT 60)
endfunction()
