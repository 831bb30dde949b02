# Report types 2 to 4 on the shared machinery: pages, editors, finder and export particulars.
orvantis_add_test(NAME reports_types_test SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TypeRecordsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypePagesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypeEditorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TypeSatellitesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SatelliteFixture.cpp
    LIBS reports_forms reports_logic dialogs_logic common_forms common_logic)
