add_executable(bench_sprite ${CMAKE_SOURCE_DIR}/game/sprite.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_sprite.cpp)
target_link_libraries(bench_sprite PRIVATE benchmark::benchmark zorp_platform Qt6::Widgets)
set_target_properties(bench_sprite PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
