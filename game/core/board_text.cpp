#include "board_text.h"

#include "cp1252.h"
#include "rules.h"

#include <QStringList>
#include <cstring>

namespace zorp {
namespace {

constexpr char CellChars[] = ".ox*";  // index = cell code
constexpr const char* LangKeys[3] = {"en:", "de:", "fr:"};

int CodeOf(QChar ch) {
  const char* p = ch.unicode() < 128 ? std::strchr(CellChars, char(ch.unicode())) : nullptr;
  return (p && *p) ? int(p - CellChars) : -1;
}

// Cells of row r that lie on the board.
int RowCells(const TBoardRec& board, int r) {
  return (IsHexagonal(board) && r % 2 == 1) ? board.Size - 1 : board.Size;
}

struct TRow {
  int Line;
  QString Text;  // after the '|', trailing blanks removed
};

struct TPending {  // a board while its lines are read
  TBoardSource Source;
  bool HasSize = false, HasLayout = false, HasDiagonal = false, Diagonal = false;
  bool HasStart = false, HasGoal = false, SolutionNone = false;
  int StartLine = 0, GoalLine = 0, MovesLine = 0, DiagonalLine = 0;
  bool Names[3] = {};
  std::vector<TRow> StartRows, GoalRows;
};

bool Fail(TTextError& error, int line, const QString& message) {
  error.Line = line;
  error.Message = message;
  return false;
}

bool ParseGrid(const std::vector<TRow>& rows, int headerLine, const TBoardRec& board,
               const char* what, TCells& cells, TTextError& error) {
  cells.fill(NoHole);
  const int n = board.Size;
  for (int r = 0; r < int(rows.size()); ++r) {
    const TRow& row = rows[r];
    QStringView text = row.Text;
    const bool shifted = IsHexagonal(board) && r % 2 == 1;
    if (shifted) {
      if (!text.startsWith(' ') && !text.isEmpty())
        return Fail(error, row.Line,
                    QStringLiteral("odd row %1 of a hexagonal board starts one blank further right")
                        .arg(r + 1));
      text = text.mid(1);
    }
    const int expected = r < n ? RowCells(board, r) : 0;
    int count = 0;
    for (int pos = 0; pos < text.size(); ++pos) {
      if (pos % 2 == 1) {
        if (text[pos] != ' ')
          return Fail(error, row.Line,
                      QStringLiteral("cells are written two characters apart, with one blank between"));
        continue;
      }
      const int code = CodeOf(text[pos]);
      if (code < 0)
        return Fail(error, row.Line,
                    QStringLiteral("bad character '%1' (use . o x *)").arg(text[pos]));
      const int col = pos / 2;
      if (col >= expected) {
        if (code != NoHole)
          return Fail(error, row.Line,
                      QStringLiteral("hole or peg off the board in row %1, column %2")
                          .arg(r + 1)
                          .arg(col + 1));
      } else {
        cells[r * GridSize + col] = std::uint8_t(code);
      }
      ++count;
    }
    if (r < n && count != expected)
      return Fail(error, row.Line,
                  QStringLiteral("row %1 has %2 cells, expected %3").arg(r + 1).arg(count).arg(expected));
  }
  if (int(rows.size()) != n)
    return Fail(error, rows.empty() ? headerLine : rows.back().Line,
                QStringLiteral("%1 has %2 rows, expected %3").arg(what).arg(rows.size()).arg(n));
  return true;
}

bool FinishBoard(TPending& p, TTextError& error) {
  TBoardSource& s = p.Source;
  TBoardRec& rec = s.Rec;
  if (!p.HasSize) return Fail(error, s.Line, QStringLiteral("board has no size line"));
  if (!p.HasLayout) return Fail(error, s.Line, QStringLiteral("board has no layout line"));
  if (p.HasStart && !ParseGrid(p.StartRows, p.StartLine, rec, "start", rec.Start, error)) return false;
  if (p.HasGoal && !ParseGrid(p.GoalRows, p.GoalLine, rec, "goal", rec.Goal, error)) return false;
  if (!p.HasStart) return Fail(error, s.Line, QStringLiteral("board has no start grid"));
  if (!p.HasGoal) return Fail(error, s.Line, QStringLiteral("board has no goal grid"));
  if (p.Diagonal && IsHexagonal(rec))
    return Fail(error, p.DiagonalLine, QStringLiteral("diagonal jumps belong to square boards"));
  rec.Diagonal = p.Diagonal ? 1 : 0;
  for (int i = 0; i < CellCount; ++i) {
    if ((rec.Start[i] == NoHole) == (rec.Goal[i] == NoHole)) continue;
    const int r = i / GridSize;
    return Fail(error, r < int(p.GoalRows.size()) ? p.GoalRows[r].Line : p.GoalLine,
                QStringLiteral("goal and start differ in their holes at %1").arg(CellName(i)));
  }
  if (p.SolutionNone && !s.Solution.empty())
    return Fail(error, s.Solution.front().Line, QStringLiteral("jumps after \"solution none\""));
  s.HasSolution = !s.Solution.empty();
  if (s.Moves >= 0 && !s.HasSolution)
    return Fail(error, p.MovesLine, QStringLiteral("a move count without a solution"));
  return true;
}

bool ReadNumber(const QStringList& words, int lo, int hi, int& value) {
  if (words.size() != 2) return false;
  bool ok = false;
  value = words[1].toInt(&ok);
  return ok && value >= lo && value <= hi;
}

}  // namespace

QString CellName(int cell) {
  if (cell < 0 || cell >= CellCount) return {};
  return QString(QChar('a' + cell % GridSize)) + QChar('1' + cell / GridSize);
}

int ParseCell(QStringView text) {
  if (text.size() != 2) return NoCell;
  const char16_t c = text[0].unicode(), r = text[1].unicode();
  if (c < 'a' || c > 'i' || r < '1' || r > '9') return NoCell;
  return (r - '1') * GridSize + (c - 'a');
}

bool ParseJumps(QStringView text, int line, TJumpList& jumps, QString& error) {
  for (QStringView move : text.split(' ', Qt::SkipEmptyParts)) {
    const auto cells = move.split('-');
    if (cells.size() < 2) {
      error = QStringLiteral("a move needs two cells or more: \"%1\"").arg(move);
      return false;
    }
    int from = NoCell;
    for (QStringView name : cells) {
      const int cell = ParseCell(name);
      if (cell == NoCell) {
        error = QStringLiteral("bad cell \"%1\" (column a-i, then row 1-9)").arg(name);
        return false;
      }
      if (from != NoCell) jumps.push_back({from, cell, line});
      from = cell;
    }
  }
  return true;
}

QString FormatJumps(const TJumpList& jumps) {
  QString out;
  for (std::size_t k = 0; k < jumps.size(); ++k) {
    if (k > 0 && jumps[k].From == jumps[k - 1].To) {
      out += '-' + CellName(jumps[k].To);
      continue;
    }
    if (k > 0) out += ' ';
    out += CellName(jumps[k].From) + '-' + CellName(jumps[k].To);
  }
  return out;
}

bool ParseBoards(const QString& text, std::vector<TBoardSource>& boards, TTextError& error) {
  boards.clear();
  error = {};
  std::vector<TPending> pending;
  std::vector<TRow>* grid = nullptr;
  const QStringList lines = text.split('\n');
  for (int k = 0; k < lines.size(); ++k) {
    const int line = k + 1;
    QString raw = lines[k];
    while (raw.endsWith('\r') || raw.endsWith(' ') || raw.endsWith('\t')) raw.chop(1);
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
    if (trimmed.startsWith('|')) {
      if (!grid) return Fail(error, line, QStringLiteral("grid row outside a start or goal grid"));
      grid->push_back({line, trimmed.mid(1)});
      continue;
    }
    grid = nullptr;
    const QStringList words = trimmed.split(' ', Qt::SkipEmptyParts);
    const QString& key = words[0];
    if (key == "board") {
      int number = 0;
      if (!ReadNumber(words, 1, 1000, number) || number != int(pending.size()) + 1)
        return Fail(error, line, QStringLiteral("expected \"board %1\"").arg(pending.size() + 1));
      if (!pending.empty() && !FinishBoard(pending.back(), error)) return false;
      pending.emplace_back();
      pending.back().Source.Line = line;
      continue;
    }
    if (pending.empty()) return Fail(error, line, QStringLiteral("expected \"board 1\" first"));
    TPending& p = pending.back();
    TBoardRec& rec = p.Source.Rec;

    int lang = -1;
    for (int i = 0; i < 3; ++i)
      if (trimmed.startsWith(QLatin1String(LangKeys[i]))) lang = i;
    if (lang >= 0) {
      if (p.Names[lang]) return Fail(error, line, QStringLiteral("name given twice"));
      p.Names[lang] = true;
      const QString name = trimmed.mid(3).trimmed();
      const auto bytes = ToCp1252(name);
      if (!bytes) return Fail(error, line, QStringLiteral("name has a character outside Windows-1252"));
      if (bytes->size() > NameLength)
        return Fail(error, line,
                    QStringLiteral("name is %1 characters long, at most %2").arg(bytes->size()).arg(NameLength));
      rec.Names[lang].Len = std::uint8_t(bytes->size());
      std::memcpy(rec.Names[lang].Chars, bytes->constData(), std::size_t(bytes->size()));
    } else if (key == "size") {
      int n = 0;
      if (p.HasSize || !ReadNumber(words, 1, GridSize, n))
        return Fail(error, line, QStringLiteral("expected one \"size\" line, 1 to 9"));
      p.HasSize = true;
      rec.Size = std::uint8_t(n);
    } else if (key == "layout") {
      if (p.HasLayout || words.size() != 2 || (words[1] != "square" && words[1] != "hexagonal"))
        return Fail(error, line, QStringLiteral("expected one \"layout square\" or \"layout hexagonal\""));
      p.HasLayout = true;
      rec.Layout = words[1] == "square" ? 0 : 1;
    } else if (key == "diagonal") {
      if (p.HasDiagonal || words.size() != 2 || (words[1] != "yes" && words[1] != "no"))
        return Fail(error, line, QStringLiteral("expected one \"diagonal yes\" or \"diagonal no\""));
      p.HasDiagonal = true;
      p.DiagonalLine = line;
      p.Diagonal = words[1] == "yes";
    } else if (key == "start" || key == "goal") {
      const bool start = key == "start";
      if (words.size() != 1 || (start ? p.HasStart : p.HasGoal))
        return Fail(error, line, QStringLiteral("expected one \"%1\" line, the grid below it").arg(key));
      if (!p.HasSize || !p.HasLayout)
        return Fail(error, line, QStringLiteral("size and layout come before the grids"));
      (start ? p.HasStart : p.HasGoal) = true;
      (start ? p.StartLine : p.GoalLine) = line;
      grid = start ? &p.StartRows : &p.GoalRows;
    } else if (key == "solution") {
      if (words.size() == 2 && words[1] == "none") {
        if (p.SolutionNone || !p.Source.Solution.empty())
          return Fail(error, line, QStringLiteral("\"solution none\" beside other solution lines"));
        p.SolutionNone = true;
        continue;
      }
      QString why;
      if (!ParseJumps(QStringView(trimmed).mid(8), line, p.Source.Solution, why))
        return Fail(error, line, why);
    } else if (key == "moves") {
      int moves = 0;
      if (p.Source.Moves >= 0 || !ReadNumber(words, 1, SolutionJumps, moves))
        return Fail(error, line, QStringLiteral("expected one \"moves\" line, 1 to 80"));
      p.Source.Moves = moves;
      p.MovesLine = line;
    } else {
      return Fail(error, line, QStringLiteral("unknown line \"%1\"").arg(key));
    }
  }
  if (pending.empty()) return Fail(error, 0, QStringLiteral("no board in the text"));
  if (!FinishBoard(pending.back(), error)) return false;
  for (TPending& p : pending) boards.push_back(p.Source);
  return true;
}

QString FormatGrid(const TBoardRec& board, const TCells& cells) {
  QString out;
  for (int r = 0; r < board.Size; ++r) {
    out += '|';
    if (IsHexagonal(board) && r % 2 == 1) out += ' ';
    for (int c = 0; c < RowCells(board, r); ++c) {
      if (c > 0) out += ' ';
      const std::uint8_t code = cells[r * GridSize + c];
      out += code <= PegKind2 ? CellChars[code] : '?';
    }
    out += '\n';
  }
  return out;
}

QString FormatBoards(const std::vector<TBoardSource>& boards) {
  QString out = QStringLiteral(
      "# Zorbel Pegs boards. Cells: '.' no hole, 'o' empty hole, 'x' peg of kind 1, '*' peg of kind 2,\n"
      "# two characters apart; odd rows of a hexagonal board start one blank further right.\n"
      "# Jumps: cell = column letter a-i from the left, row 1-9 from the top; \"d2-d4-f4\" is one peg\n"
      "# jumping twice, one move. A goal without pegs asks for one peg left anywhere.\n\n");
  int number = 0;
  for (const TBoardSource& s : boards) {
    const TBoardRec& rec = s.Rec;
    out += QStringLiteral("board %1\n").arg(++number);
    for (int i = 0; i < 3; ++i) {
      const QByteArray name(reinterpret_cast<const char*>(rec.Names[i].Chars),
                            std::min<int>(rec.Names[i].Len, NameLength));
      out += QLatin1String(LangKeys[i]) + ' ' + FromCp1252(name) + '\n';
    }
    out += QStringLiteral("size %1\nlayout %2\ndiagonal %3\n")
               .arg(rec.Size)
               .arg(IsHexagonal(rec) ? "hexagonal" : "square")
               .arg(!IsHexagonal(rec) && rec.Diagonal ? "yes" : "no");
    out += QStringLiteral("start\n") + FormatGrid(rec, rec.Start);
    out += QStringLiteral("goal\n") + FormatGrid(rec, rec.Goal);
    if (!s.HasSolution) {
      out += QStringLiteral("solution none\n\n");
      continue;
    }
    // Ten moves to a line keep the list readable.
    const QStringList moves = FormatJumps(s.Solution).split(' ');
    for (int m = 0; m < moves.size(); m += 10)
      out += QStringLiteral("solution ") + moves.mid(m, 10).join(' ') + '\n';
    if (s.Moves >= 0) out += QStringLiteral("moves %1\n").arg(s.Moves);
    out += '\n';
  }
  return out;
}

TReplay ReplayJumps(const TBoardRec& board, const TJumpList& jumps) {
  TReplay result;
  TCells pos = board.Start;
  std::uint8_t lastTo = NoLastTo;
  const auto fail = [&](int k, const QString& why) {
    result.FailedJump = k;
    result.Message = why;
    result.Final = pos;
    return result;
  };
  if (jumps.empty()) return fail(-1, QStringLiteral("a solution needs one jump or more"));
  if (jumps.size() > std::size_t(SolutionJumps))
    return fail(SolutionJumps, QStringLiteral("more than %1 jumps").arg(SolutionJumps));
  for (int k = 0; k < int(jumps.size()); ++k) {
    const int from = jumps[k].From, to = jumps[k].To;
    const QString name = CellName(from) + '-' + CellName(to);
    if (!IsOnBoard(board, from) || pos[from] < PegKind1)
      return fail(k, QStringLiteral("jump %1 (%2): no peg on %3").arg(k + 1).arg(name, CellName(from)));
    // The game's drop lifts the peg before it asks whether the jump is valid.
    TCells lifted = pos;
    lifted[from] = EmptyHole;
    int over = NoCell;
    if (!IsValidJump(board, lifted, from, to, &over))
      return fail(k, QStringLiteral("jump %1 (%2) is not a legal jump").arg(k + 1).arg(name));
    pos[to] = pos[from];
    pos[over] = EmptyHole;
    pos[from] = EmptyHole;
    CountMove(result.Moves, lastTo, from, to);
    const bool solved = IsSolved(board, pos);
    if (solved && k + 1 < int(jumps.size()))
      return fail(k + 1, QStringLiteral("the goal is reached after jump %1, before the end").arg(k + 1));
    if (!solved && k + 1 == int(jumps.size()))
      return fail(k, QStringLiteral("the solution ends before the goal is reached"));
  }
  result.Ok = true;
  result.Final = pos;
  return result;
}

bool MakeRecord(const TBoardSource& source, TBoardRec& rec, TTextError& error) {
  rec = TBoardRec{};
  rec.Start = source.Rec.Start;
  rec.Goal = source.Rec.Goal;
  rec.Size = source.Rec.Size;
  rec.Layout = source.Rec.Layout;
  rec.Diagonal = source.Rec.Diagonal;
  std::memcpy(rec.Names, source.Rec.Names, 3 * sizeof(TBoardName));
  if (IsSolved(rec, rec.Start))
    return Fail(error, source.Line, QStringLiteral("the start already reaches the goal"));
  if (!source.HasSolution) return true;
  const TReplay replay = ReplayJumps(rec, source.Solution);
  if (!replay.Ok) {
    const int k = replay.FailedJump;
    const int line = k >= 0 && k < int(source.Solution.size()) ? source.Solution[k].Line : 0;
    return Fail(error, line > 0 ? line : source.Line, replay.Message);
  }
  if (source.Moves >= 0 && source.Moves != replay.Moves)
    return Fail(error, source.Solution.back().Line,
                QStringLiteral("moves %1 stated, the solution makes %2").arg(source.Moves).arg(replay.Moves));
  for (std::size_t k = 0; k < source.Solution.size(); ++k) {
    rec.SolFrom[k] = std::uint8_t(source.Solution[k].From);
    rec.SolTo[k] = std::uint8_t(source.Solution[k].To);
  }
  rec.SolMoves = replay.Moves;
  return true;
}

bool CompileBoards(const QString& text, std::vector<TBoardRec>& records, TTextError& error) {
  records.clear();
  std::vector<TBoardSource> sources;
  if (!ParseBoards(text, sources, error)) return false;
  records.resize(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i)
    if (!MakeRecord(sources[i], records[i], error)) {
      records.clear();
      return false;
    }
  return true;
}

bool SourceFromRecord(const TBoardRec& rec, int number, TBoardSource& source, QString& error) {
  source = TBoardSource{};
  source.Rec = rec;
  const QString where = QStringLiteral("record %1: ").arg(number);
  if (rec.Size < 1 || rec.Size > GridSize) {
    error = where + QStringLiteral("size %1 is outside 1 to 9").arg(rec.Size);
    return false;
  }
  if (rec.SolMoves == 0) return true;
  // The jump count is not stored: take jumps until the goal, as the replay does.
  TCells pos = rec.Start;
  for (int k = 0; k < SolutionJumps && !IsSolved(rec, pos); ++k) {
    const int from = rec.SolFrom[k], to = rec.SolTo[k];
    TCells lifted = pos;
    lifted[from < CellCount ? from : 0] = EmptyHole;
    int over = NoCell;
    if (from >= CellCount || !IsOnBoard(rec, from) || pos[from] < PegKind1 ||
        !IsValidJump(rec, lifted, from, to, &over)) {
      error = where + QStringLiteral("stored jump %1 is not legal").arg(k + 1);
      return false;
    }
    pos[to] = pos[from];
    pos[over] = EmptyHole;
    pos[from] = EmptyHole;
    source.Solution.push_back({from, to, 0});
  }
  const TReplay replay = ReplayJumps(rec, source.Solution);
  if (!replay.Ok) {
    error = where + replay.Message;
    return false;
  }
  if (replay.Moves != rec.SolMoves) {
    error = where + QStringLiteral("SolMoves is %1, its jumps make %2 moves").arg(rec.SolMoves).arg(replay.Moves);
    return false;
  }
  source.HasSolution = true;
  source.Moves = replay.Moves;
  return true;
}

}  // namespace zorp
