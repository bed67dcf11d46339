# Benchmark of trade studies: variants per second in one process and with workers.
add_executable(bench_calc ${CMAKE_CURRENT_LIST_DIR}/calc_bench.cpp)
target_link_libraries(bench_calc PRIVATE calc_core benchmark::benchmark_main)
