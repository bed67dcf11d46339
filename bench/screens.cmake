# One main-menu pass as the program makes it on every key: the recalculation of the
# aircraft and the redraw of the whole aircraft screen into the framebuffer.
add_executable(bench_screens ${CMAKE_CURRENT_LIST_DIR}/screens_bench.cpp)
target_link_libraries(bench_screens PRIVATE shell screens platform benchmark::benchmark_main)
