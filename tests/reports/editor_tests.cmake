# Records, work-sheets menu, numbering and the report editor.
orvantis_add_test(NAME reports_records_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportRecordsTest.cpp
    LIBS reports_logic common_logic)
orvantis_add_test(NAME reports_numbering_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/NumberingTest.cpp
    LIBS reports_forms reports_logic common_forms common_logic)
orvantis_add_test(NAME reports_lavoro_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/LavoroTest.cpp
    LIBS reports_forms reports_logic dialogs_logic common_forms common_logic)
orvantis_add_test(NAME reports_editor_test SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorSaveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorBrowseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorControlsTest.cpp
    LIBS reports_forms reports_logic dialogs_logic common_forms common_logic)
