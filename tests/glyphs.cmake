# The button glyphs: each file exists at its size with alpha, and the disabled forms are grey.
zorp_add_test(test_glyphs SOURCES test_glyphs.cpp LIBS Qt6::Gui zorp_resources)
target_compile_definitions(test_glyphs PRIVATE ZORP_MEDIA_DIR="${ZORP_MEDIA_DIR}/")
add_dependencies(test_glyphs zorp_glyphs)
