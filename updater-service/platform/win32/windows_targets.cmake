# The service's libraries on Windows: the same sources as on Linux over the Windows platform
# layer, and minisign over libgcrypt. Included by CMakeLists.txt when WIN32; expects
# nlohmann_json::nlohmann_json and quorvelant_gcrypt from the caller (tools/windows).
add_library(quorvelant_minisign STATIC lib/minisign/src/minisign.cpp platform/win32/crypto_gcrypt.cpp)
target_include_directories(quorvelant_minisign PUBLIC lib/minisign/include)
target_link_libraries(quorvelant_minisign PRIVATE quorvelant_gcrypt crypt32)
quorvelant_warnings(quorvelant_minisign)

add_library(quorvelant_pipe_paths STATIC lib/pipe_paths/src/pipe_paths_win32.cpp)
target_include_directories(quorvelant_pipe_paths PUBLIC lib/pipe_paths/include)
quorvelant_warnings(quorvelant_pipe_paths)

add_subdirectory(lib/http)
add_subdirectory(lib/log_line)
add_subdirectory(lib/semver)
add_subdirectory(lib/text)
add_subdirectory(lib/update_manifest)
add_subdirectory(lib/update_signature)
add_subdirectory(lib/installer_run)

file(GLOB updater_win32_sources CONFIGURE_DEPENDS src/*/*.cpp platform/win32/*.cpp)
list(REMOVE_ITEM updater_win32_sources ${CMAKE_CURRENT_SOURCE_DIR}/platform/win32/crypto_gcrypt.cpp)
add_library(quorvelant_updater_core STATIC ${updater_win32_sources})
target_include_directories(quorvelant_updater_core PUBLIC src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvelant_updater_core PUBLIC quorvelant_minisign quorvelant_pipe_paths
                      quorvelant_semver quorvelant_text quorvelant_log_line quorvelant_update_signature quorvelant_update_manifest quorvelant_http quorvelant_installer_run nlohmann_json::nlohmann_json Threads::Threads winhttp shlwapi advapi32)
quorvelant_warnings(quorvelant_updater_core)
