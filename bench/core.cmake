add_executable(bench_core ${CMAKE_CURRENT_LIST_DIR}/bench_core.cpp)
target_link_libraries(bench_core PRIVATE zorp_core benchmark::benchmark)
set_target_properties(bench_core PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(bench_board_view ${CMAKE_CURRENT_LIST_DIR}/bench_board_view.cpp)
target_link_libraries(bench_board_view PRIVATE zorp_game benchmark::benchmark)
target_include_directories(bench_board_view PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(bench_board_view PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
