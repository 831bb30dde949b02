# Values the program ships with. They live here, once; the code reads them from the generated
# BuildSettings.h and the access file beside the executable is generated from the same values.
set(ORVANTIS_DEFAULT_PASSWORD "velpromaskudor" CACHE STRING "Access password the program ships with")
set(ORVANTIS_CRYPT_KEY1 "18475" CACHE STRING "Password scrambler: first constant")
set(ORVANTIS_CRYPT_KEY2 "52845" CACHE STRING "Password scrambler: second constant")
set(ORVANTIS_CRYPT_KEY3 "22719" CACHE STRING "Password scrambler: third constant")
set(ORVANTIS_WEB_SITE "https://www.orvantis.example" CACHE STRING "Product web site")
set(ORVANTIS_SUPPORT_MAIL "assistenza@orvantis.example" CACHE STRING "Support mail address")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
