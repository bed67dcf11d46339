# KeyPressed with no key waiting (headless and window backends) and the raster path:
# clearing the screen and drawing many lines.
add_executable(bench_device ${CMAKE_CURRENT_LIST_DIR}/device_bench.cpp)
target_link_libraries(bench_device PRIVATE device platform benchmark::benchmark_main)
