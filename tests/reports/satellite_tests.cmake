# Finder, export and printed-form tests of the report area (test suites named Reports...).
orvantis_add_test(NAME reports_satellites SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SatelliteFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportFinderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrovaAllegatoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReportPageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StampaAllegatoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SatellitesWithEditorTest.cpp
    LIBS reports_forms reports_logic dialogs_logic common_forms common_logic)
