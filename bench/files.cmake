# The plotter output of the whole aircraft screen, the offset polylines of thick pens,
# and a safe save of the aircraft file.
if(TARGET files)
  add_executable(bench_files ${CMAKE_CURRENT_LIST_DIR}/files_bench.cpp)
  target_link_libraries(bench_files PRIVATE shell files screens kernel viewer ui fileselect aerfile model
                        device platform base benchmark::benchmark_main)
endif()
