# Sanitizers for every target: any report stops the program (no recovery), so a test that meets one fails.
if(ORVANTIS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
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
    gtest_discover_tests(${ARG_NAME} TEST_PREFIX "${ARG_NAME}."
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_MEDIA_BACKEND=ffmpeg"
        DISCOVERY_TIMEOUT 60)
endfunction()
