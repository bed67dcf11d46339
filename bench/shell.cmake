# Start-up of the program to its first main menu, headless.
if(TARGET shell AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp)
  add_executable(bench_shell ${CMAKE_CURRENT_LIST_DIR}/shell_bench.cpp)
  target_link_libraries(bench_shell PRIVATE shell benchmark::benchmark_main)
endif()
