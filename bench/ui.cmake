# Text output of the UI toolkit on the headless screen, with the help screen's text.
if(TARGET ui AND TARGET shell AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
  add_executable(bench_ui ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp)
  target_link_libraries(bench_ui PRIVATE shell ui device platform benchmark::benchmark_main)
endif()
