# The printing program: reading a plotter file of the aircraft screen's size and drawing
# it to each page format.
add_executable(bench_plot ${CMAKE_CURRENT_LIST_DIR}/plot_bench.cpp)
target_link_libraries(bench_plot PRIVATE plotlib benchmark::benchmark_main)
