// The board collection and its file zorp.dat: whole 732-byte records back to back, no header.
#pragma once

#include "board.h"

#include <QByteArray>
#include <QString>
#include <array>

class QIODevice;

namespace zorp {

inline constexpr int MaxBoards = 200;

struct TBoardCollection {
  std::array<TBoardRec, MaxBoards + 1> Boards{};  // numbered from 1; slot 0 unused
  int BoardCount = 0;
  QByteArray Beyond;  // what a longer file held after record 200, written back unchanged
};

// Reads whole records from `device` (at most 200; the rest goes to Beyond). Returns the count.
int ReadBoards(QIODevice& device, TBoardCollection& collection);

// Fills the collection from `fileName`, lowers levelNr into 1..BoardCount and copies the
// current board into `board`. No record read: the file error box, then one empty board.
void LoadBoards(const QString& fileName, int tongueNr, TBoardCollection& collection, int& levelNr,
                TBoardRec& board);

// Writes records 1..BoardCount (then Beyond) into a new file that replaces `fileName` only when
// all of it was written, so a failure leaves the old file whole. Reports a failure in the error
// box with the record number where writing stopped. Returns whether the file was written.
bool WriteBoards(const QString& fileName, int tongueNr, const TBoardCollection& collection);

QString FileErrorText(const QString& fileName, int tongueNr);
QString CreateErrorText(int recordNr, int tongueNr);

}  // namespace zorp
