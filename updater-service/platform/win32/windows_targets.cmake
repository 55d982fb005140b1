# The service's core on Windows: the same sources as on Linux over the Windows platform
# layer. Included by CMakeLists.txt when WIN32; expects quorvelant_core from the caller
# (tools/windows).
file(GLOB updater_win32_sources CONFIGURE_DEPENDS src/*/*.cpp platform/win32/*.cpp)
add_library(quorvelant_updater_core STATIC ${updater_win32_sources})
target_include_directories(quorvelant_updater_core PUBLIC src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvelant_updater_core PUBLIC quorvelant_core nlohmann_json::nlohmann_json Threads::Threads
                      advapi32)
quorvelant_warnings(quorvelant_updater_core)
