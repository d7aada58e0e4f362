// A look at the sheets as the game uses them: boards composed cell by cell from the tiles.
#pragma once

#include <QImage>

namespace zorp::art {

// Three boards (9 x 9 square, the English cross, a hexagonal one) with pegs of many figures and
// their goal previews, on the wooden sheet (top row) and the stone sheet (bottom row).
QImage Preview(const QImage& wood, const QImage& stone);

}  // namespace zorp::art
