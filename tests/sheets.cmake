# The picture sheets: tiles where the board drawing cuts them, masks and figures that fit.
zorp_add_test(test_sheets SOURCES test_sheets.cpp LIBS zorp_core Qt6::Gui)
add_dependencies(test_sheets zorp_sheets)
