#pragma once

#include "common/Session.h"

#include <QList>

namespace velto::masters {

// The mappings of other members' codes to the firm's clients, per exchange:
// TMMASTER (a TM id, optionally narrowed to one of its UCCs), TM_CUST (a CP
// code) and CP_TMMST (a pair of codes). Codes are stored as typed; an empty
// exchange or UCC is stored as NULL and matches only NULL.

// What the exchange column shows for a row stored without an exchange.
inline constexpr const char* kNoExchangeShown = "NFO";

// A row of the TM or CP grid: the code, the client, the exchange ("NFO" when none).
struct CodeRow {
    QString code, client, exchange;
};

struct TmMapping {
    QString tmId, clientId, exchange, ucc;
};

struct CpMapping {
    QString cpCode, clientId, exchange;
};

// The three kinds of code pair, by what the two codes are.
enum class PairMode { TmUcc, CpTm, CpUcc };

struct PairMapping {
    PairMode mode = PairMode::TmUcc;
    QString first, second;  // the mode's two codes, in its order
    QString exchange;
    QString clientCode;
};

struct PairRow {
    QString exchange, cpCode, tmId, ucc, clientCode;
};

// RECORDFLAG of a mode: "TMUCC", "CPTM", "CPUCC".
QString pairFlag(PairMode mode);

QList<CodeRow> tmRows(const Session& s);
QList<CodeRow> cpRows(const Session& s);
// The pairs of one exchange, all three kinds together.
QList<PairRow> pairRows(const Session& s, const QString& exchange);

// The client of the first mapping of a TM id or CP code on an exchange; empty when none.
QString clientOfTm(const Session& s, const QString& tmId, const QString& exchange);
QString clientOfCp(const Session& s, const QString& cpCode, const QString& exchange);

// A mapping is one row per TM id, client, exchange and UCC: saving one that
// is there changes nothing, another client or UCC adds a row beside it.
void saveTm(const Session& s, const TmMapping& mapping);
// Removes the TM id's mappings to the client on the exchange, whatever their
// UCC; answers how many.
int deleteTm(const Session& s, const QString& tmId, const QString& clientId, const QString& exchange);

// One row per CP code, client and exchange.
void saveCp(const Session& s, const CpMapping& mapping);
int deleteCp(const Session& s, const QString& cpCode, const QString& clientId, const QString& exchange);

// One row per pair and exchange: saving a pair again moves it to the client given.
void savePair(const Session& s, const PairMapping& pair);
// Removes the pair of the mode on the exchange; only the given client's when
// a client code is given. Answers how many rows went.
int deletePair(const Session& s, const PairMapping& pair);

}  // namespace velto::masters
