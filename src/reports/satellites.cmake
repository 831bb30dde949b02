# Finder, export and printed-form sources of the report area (appended to the area's targets).
set(REPORTS_SATELLITE_LOGIC_SOURCES ReportFinder.cpp ReportExport.cpp ReportPage.cpp ReportPageAllegatoII.cpp)
set(REPORTS_SATELLITE_FORM_SOURCES Satellites.cpp TrovaAllegato.cpp ExpAllegati.cpp StampaAllegato.cpp)
