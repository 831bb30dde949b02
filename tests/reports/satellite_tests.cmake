# Finder, export and printed-form tests of the report area.
orvantis_add_test(NAME reports_satellites SOURCES
    SatelliteFixture.cpp ReportFinderTest.cpp TrovaAllegatoTest.cpp ReportExportTest.cpp ReportPageTest.cpp
    StampaAllegatoTest.cpp
    LIBS reports_forms reports_logic)
