// Files of the board compiler and the solver: the text source and zorp.dat.
#pragma once

#include "game/core/board_text.h"

#include <QString>
#include <vector>

namespace zorp::tools {

bool ReadSources(const QString& fileName, std::vector<TBoardSource>& boards, QString& error);
// Checks every board, replays every stored solution and writes zorp.dat; on any error no
// output file is left behind. Errors read "file:line: message".
bool CompileFile(const QString& sourceName, const QString& datName, QString& error);
// Reads zorp.dat back into the text form.
bool DecompileFile(const QString& datName, const QString& textName, QString& error);
bool WriteText(const QString& fileName, const QString& text, QString& error);

}  // namespace zorp::tools
