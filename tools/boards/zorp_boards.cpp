// The board compiler: data/boards.txt to zorp.dat and back.
#include "board_files.h"

#include <cstdio>

int main(int argc, char** argv) {
  const auto usage = [] {
    std::fputs("usage: zorp_boards compile <source> <zorp.dat>\n"
               "       zorp_boards decompile <zorp.dat> <text>\n", stderr);
    return 2;
  };
  if (argc != 4) return usage();
  const QString command = QString::fromLocal8Bit(argv[1]);
  const QString in = QString::fromLocal8Bit(argv[2]), out = QString::fromLocal8Bit(argv[3]);
  QString error;
  bool ok = false;
  if (command == "compile")
    ok = zorp::tools::CompileFile(in, out, error);
  else if (command == "decompile")
    ok = zorp::tools::DecompileFile(in, out, error);
  else
    return usage();
  if (!ok) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
