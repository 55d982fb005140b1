# Deployment settings, fixed at build time and shared by the context, the desktop program
# and the updater service. A deployment overrides them with -D on the cmake command line.
set(QUORVELANT_DEV_HOST "dev.jexahelpdesk.com" CACHE STRING "Development back-end host")
set(QUORVELANT_STAGING_HOST "staging.jexahelpdesk.com" CACHE STRING "Staging back-end host")
set(QUORVELANT_PRODUCTION_HOST "api.jexahelpdesk.com" CACHE STRING "Production back-end host")
set(QUORVELANT_SECOND_PRODUCTION_HOST "api.jexa.io" CACHE STRING "Second production host")
set(QUORVELANT_MAKER_DOMAIN "jexahelpdesk.com" CACHE STRING "The maker's domain")
set(QUORVELANT_MAKER_SECOND_DOMAIN "jexa.io" CACHE STRING "The maker's second domain")
set(QUORVELANT_ASSISTANT_URL "https://ai.jexahelpdesk.com" CACHE STRING "AI assistant site")
# The release's version: the web app's package version, shared by the context, the updater
# service's --version, the installed-version file and the package.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../web/package.json quorvelant_package_json)
string(JSON QUORVELANT_VERSION GET "${quorvelant_package_json}" version)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../web/package.json)
# The updater service's own default endpoint (UPDATE_ENDPOINT overrides it at run time).
set(QUORVELANT_UPDATE_HOST "${QUORVELANT_PRODUCTION_HOST}" CACHE STRING "Host of the service's default update endpoint")

# The one update-signing public key; a deployment points this at its own key file.
set(QUORVELANT_UPDATE_PUBKEY_FILE "${CMAKE_CURRENT_LIST_DIR}/../keys/update-signing-dev.pub"
    CACHE FILEPATH "minisign public-key file that signs updates")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVELANT_UPDATE_PUBKEY_FILE})
execute_process(COMMAND base64 -w0 ${QUORVELANT_UPDATE_PUBKEY_FILE}
                OUTPUT_VARIABLE QUORVELANT_UPDATE_PUBLIC_KEY RESULT_VARIABLE pubkey_result)
string(LENGTH "${QUORVELANT_UPDATE_PUBLIC_KEY}" pubkey_length)
if(NOT pubkey_result EQUAL 0 OR NOT pubkey_length EQUAL 152)
  message(FATAL_ERROR "${QUORVELANT_UPDATE_PUBKEY_FILE} is not a minisign public-key file")
endif()
