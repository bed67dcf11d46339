# Key-to-pixels latency of the real window (X11 with the XTest extension); left out
# where their development files are not installed.
pkg_check_modules(LATENCY_X11 IMPORTED_TARGET x11 xtst)
if(LATENCY_X11_FOUND)
  add_executable(key_latency ${CMAKE_CURRENT_LIST_DIR}/key_latency.cpp)
  target_link_libraries(key_latency PRIVATE PkgConfig::LATENCY_X11)
endif()
