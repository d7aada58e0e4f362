// The boards' text form: what it reads, what it writes back, and the line it blames.
#include "game/core/board_text.h"
#include "game/core/cp1252.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace zorp;

namespace {
// A diagonal jump, a hexagonal jump of a kind 2 peg onto its goal cell, names beyond ASCII,
// a board without a solution.
const char* const Sample = R"(# sample
board 1
en: Diagonal corner
de: Diagonale Ecke für Anfänger
fr: Coin diagonal, œuvre à 5 €
size 3
layout square
diagonal yes
start
|x o o
|o x o
|o o o
goal
|o o o
|o o o
|o o o
solution a1-c3
moves 1

board 2
en: Little hexagon
de: Kleines Sechseck
fr: Petit hexagone
size 3
layout hexagonal
diagonal no
start
|* o o
| x o
|o o o
goal
|o o o
| o o
|o * o
solution a1-b3
moves 1

board 3
en: Open
de: Offen
fr: Ouvert
size 2
layout square
diagonal no
start
|x x
|o o
goal
|o o
|o o
solution none
)";

// One board whose only jump a1-c1 reaches its goal; the error cases edit its lines.
const char* const Base =
    "board 1\n"         // 1
    "en: Corner\n"      // 2
    "de: Ecke\n"        // 3
    "fr: Coin\n"        // 4
    "size 3\n"          // 5
    "layout square\n"   // 6
    "diagonal no\n"     // 7
    "start\n"           // 8
    "|x x o\n"          // 9
    "|o o o\n"          // 10
    "|o o o\n"          // 11
    "goal\n"            // 12
    "|o o x\n"          // 13
    "|o o o\n"          // 14
    "|o o o\n"          // 15
    "solution a1-c1\n"  // 16
    "moves 1\n";        // 17

// Edits "N=text" replace line N, "N+text" insert a line after it; edits are separated by '\n'.
QString Edited(const QString& edits) {
  QStringList lines = QString::fromLatin1(Base).split('\n');
  QStringList list = edits.split('\n');
  std::reverse(list.begin(), list.end());  // bottom up, so the numbers stay those of Base
  for (const QString& e : list) {
    const int at = e.indexOf(QRegularExpression("[=+]"));
    const int n = e.left(at).toInt();
    if (e[at] == '=') lines[n - 1] = e.mid(at + 1);
    else lines.insert(n, e.mid(at + 1));
  }
  return lines.join('\n');
}

QByteArray Bytes(const std::vector<TBoardRec>& records) {
  return QByteArray(reinterpret_cast<const char*>(records.data()),
                    qsizetype(records.size() * sizeof(TBoardRec)));
}
}  // namespace

class TestBoardText : public QObject {
  Q_OBJECT
 private slots:
  void cellNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cell");
    QTest::newRow("top left") << "a1" << 0;
    QTest::newRow("column d, row 2") << "d2" << 12;
    QTest::newRow("bottom right") << "i9" << 80;
    QTest::newRow("column j") << "j1" << -1;
    QTest::newRow("row 0") << "a0" << -1;
    QTest::newRow("upper case") << "A1" << -1;
    QTest::newRow("three characters") << "a10" << -1;
  }
  void cellNames() {
    QFETCH(QString, name);
    QFETCH(int, cell);
    QCOMPARE(ParseCell(name), cell);
    if (cell >= 0) QCOMPARE(CellName(cell), name);
  }

  // A chain of one peg is one move; the format groups the jumps back into those chains.
  void jumpChains() {
    TJumpList jumps;
    QString error;
    QVERIFY(ParseJumps(u"d2-d4-f4  c3-c5 c5-e5", 7, jumps, error));
    QCOMPARE(jumps.size(), std::size_t(4));
    QCOMPARE(jumps[1].From, ParseCell(u"d4"));
    QCOMPARE(jumps[1].To, ParseCell(u"f4"));
    QCOMPARE(jumps[3].Line, 7);
    QCOMPARE(FormatJumps(jumps), QStringLiteral("d2-d4-f4 c3-c5-e5"));
    QVERIFY(!ParseJumps(u"d2", 1, jumps, error));
    QVERIFY(!ParseJumps(u"d2-z4", 1, jumps, error));
  }

  // text -> records -> text -> records: the same text, the same bytes.
  void roundTrip() {
    std::vector<TBoardSource> sources;
    TTextError error;
    QVERIFY2(ParseBoards(QString::fromUtf8(Sample), sources, error), qPrintable(error.Message));
    QCOMPARE(sources.size(), std::size_t(3));
    std::vector<TBoardRec> records;
    QVERIFY2(CompileBoards(QString::fromUtf8(Sample), records, error), qPrintable(error.Message));

    const TBoardRec& hex = records[1];
    QCOMPARE(hex.Layout, std::uint8_t(1));
    QCOMPARE(hex.Start[0], PegKind2);
    QCOMPARE(hex.Start[9], PegKind1);  // odd row 1, column 0
    QCOMPARE(hex.Goal[19], PegKind2);
    QCOMPARE(hex.SolMoves, std::uint8_t(1));
    QCOMPARE(records[0].Diagonal, std::uint8_t(1));
    QCOMPARE(records[2].SolMoves, std::uint8_t(0));
    QCOMPARE(FromCp1252(QByteArray(reinterpret_cast<const char*>(records[0].Names[2].Chars),
                                   records[0].Names[2].Len)),
             QStringLiteral("Coin diagonal, œuvre à 5 €"));

    std::vector<TBoardSource> back(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      QString why;
      QVERIFY2(SourceFromRecord(records[i], int(i + 1), back[i], why), qPrintable(why));
    }
    const QString text = FormatBoards(back);
    QCOMPARE(text, FormatBoards(sources));
    std::vector<TBoardRec> again;
    QVERIFY2(CompileBoards(text, again, error), qPrintable(error.Message));
    QCOMPARE(Bytes(again), Bytes(records));
  }

  void errors_data() {
    QTest::addColumn<QString>("edits");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad character") << "9=|x q o" << 9 << "bad character 'q'";
    QTest::newRow("cells not spaced") << "9=|xxo" << 9 << "two characters apart";
    QTest::newRow("short row") << "10=|o o" << 10 << "row 2 has 2 cells, expected 3";
    QTest::newRow("hole off the board") << "11=|o o o o" << 11 << "off the board";
    QTest::newRow("extra row with a peg") << "15+|x . ." << 16 << "off the board";
    QTest::newRow("missing row") << "15=" << 14 << "goal has 2 rows, expected 3";
    QTest::newRow("hex odd row not shifted") << "6=layout hexagonal" << 10 << "one blank further right";
    QTest::newRow("hex odd row too long") << "6=layout hexagonal\n10=| o o o\n14=| o o" << 10
                                          << "off the board";
    QTest::newRow("diagonal on hexagonal") << "6=layout hexagonal\n7=diagonal yes\n10=| o o\n14=| o o" << 7
                                           << "square boards";
    QTest::newRow("goal hole where start has none") << "13=|o o ." << 13 << "differ in their holes at c1";
    QTest::newRow("name too long") << "2=en: " + QString(51, 'e') << 2 << "at most 50";
    QTest::newRow("name of 50 accented letters") << "3=de: " + QString(50, QChar(0xE9)) << 0 << "";
    QTest::newRow("name outside Windows-1252") << "3=de: Ωmega" << 3 << "Windows-1252";
    QTest::newRow("name twice") << "4+fr: Coin" << 5 << "twice";
    QTest::newRow("size 10") << "5=size 10" << 5 << "1 to 9";
    QTest::newRow("wrong board number") << "1=board 2" << 1 << "expected \"board 1\"";
    QTest::newRow("unknown line") << "7=diagonals no" << 7 << "unknown line";
    QTest::newRow("row outside a grid") << "7+|o o o" << 8 << "outside";
    QTest::newRow("bad cell") << "16=solution a1-j1" << 16 << "bad cell";
    QTest::newRow("jump over a hole") << "16=solution a1-a3" << 16 << "not a legal jump";
    QTest::newRow("diagonal not allowed") << "10=|o x o\n16=solution a1-c3\n13=|o o o\n15=|o o x"
                                          << 16 << "not a legal jump";
    QTest::newRow("no peg to jump") << "16=solution c1-a1" << 16 << "no peg on c1";
    QTest::newRow("goal before the end") << "16+solution c1-a1" << 17 << "before the end";
    QTest::newRow("goal not reached") << "13=|x o o" << 16 << "before the goal is reached";
    QTest::newRow("move count stated wrong") << "17=moves 2" << 16 << "moves 2 stated, the solution makes 1";
    QTest::newRow("start is the goal") << "13=|x x o\n16=solution none\n17=" << 1 << "already";
  }
  void errors() {
    QFETCH(QString, edits);
    QFETCH(int, line);
    QFETCH(QString, message);
    std::vector<TBoardRec> records;
    TTextError error;
    const bool ok = CompileBoards(Edited(edits), records, error);
    if (message.isEmpty()) {
      QVERIFY2(ok, qPrintable(error.Message));
      return;
    }
    QVERIFY(!ok);
    QVERIFY(records.empty());
    QVERIFY2(error.Message.contains(message), qPrintable(error.Message));
    QCOMPARE(error.Line, line);
  }
};

QTEST_GUILESS_MAIN(TestBoardText)
#include "test_board_text.moc"
