# The service's targets on Windows: the same sources as on Linux over the Windows platform
# layer, minisign over libgcrypt, and the Wine test helpers. Included by CMakeLists.txt
# when WIN32; expects nlohmann_json::nlohmann_json and quorvelant_gcrypt from the caller.
add_library(quorvelant_minisign STATIC lib/minisign/src/minisign.cpp platform/win32/crypto_gcrypt.cpp)
target_include_directories(quorvelant_minisign PUBLIC lib/minisign/include)
target_link_libraries(quorvelant_minisign PRIVATE quorvelant_gcrypt crypt32)
quorvelant_warnings(quorvelant_minisign)

add_library(quorvelant_pipe_paths STATIC lib/pipe_paths/src/pipe_paths_win32.cpp)
target_include_directories(quorvelant_pipe_paths PUBLIC lib/pipe_paths/include)
quorvelant_warnings(quorvelant_pipe_paths)

file(GLOB updater_win32_sources CONFIGURE_DEPENDS src/*/*.cpp platform/win32/*.cpp)
list(REMOVE_ITEM updater_win32_sources ${CMAKE_CURRENT_SOURCE_DIR}/platform/win32/crypto_gcrypt.cpp)
# The reason phrases are plain data, shared with the Linux build.
list(APPEND updater_win32_sources platform/linux/http_status_text.cpp)
add_library(quorvelant_updater_core STATIC ${updater_win32_sources})
target_include_directories(quorvelant_updater_core PUBLIC src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvelant_updater_core PUBLIC quorvelant_minisign quorvelant_pipe_paths
                      nlohmann_json::nlohmann_json Threads::Threads winhttp advapi32)
quorvelant_warnings(quorvelant_updater_core)

function(quorvelant_build_settings output key)
  set(UPDATE_PUBLIC_KEY_VALUE "${key}")
  configure_file(${QUORVELANT_UPDATER_DIR}/src/app/build_settings.cpp.in ${output} @ONLY)
endfunction()

quorvelant_build_settings(${CMAKE_CURRENT_BINARY_DIR}/deploy_settings.cpp "${QUORVELANT_UPDATE_PUBLIC_KEY}")
add_executable(quorvelant-updater-service src/main.cpp ${CMAKE_CURRENT_BINARY_DIR}/deploy_settings.cpp)
target_link_libraries(quorvelant-updater-service PRIVATE quorvelant_updater_core)
quorvelant_warnings(quorvelant-updater-service)

add_subdirectory(tests/win32)
