zorp_add_test(test_sprite SOURCES ${CMAKE_SOURCE_DIR}/game/sprite.cpp ${CMAKE_CURRENT_LIST_DIR}/test_sprite.cpp
              LIBS zorp_platform)
