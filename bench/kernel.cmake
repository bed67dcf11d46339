# The display list: recording, drawing and measuring (Extents mode) batches of 1 000 to
# 100 000 points, the larger ones through the paging file.
add_executable(bench_kernel ${CMAKE_CURRENT_LIST_DIR}/kernel_bench.cpp)
target_link_libraries(bench_kernel PRIVATE kernel viewer ui device platform benchmark::benchmark_main)
