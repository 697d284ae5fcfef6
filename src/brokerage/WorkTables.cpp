#include "WorkTables.h"

#include "platform/db/Dialect.h"

namespace velto::brokerage {

namespace {

struct WorkTable {
    const char* name;
    const char* columns;
    const char* key;
};

// A trade's row id is kept as the trade book keeps it, a whole number: a
// server compares a decimal against it only by converting every row id,
// which leaves the book's key unused and reads the whole book.
const WorkTable kTables[] = {
    {kRangeWork,
     "(CODE VARCHAR2(10), TRDATE DATE, INSTRU VARCHAR2(10), SYMB VARCHAR2(20), PRICED VARCHAR2(1), "
     "PREMFLAG VARCHAR2(1), "
     "BROKUPTODEC NUMBER(2), BROK_CP VARCHAR2(1), FIXEDBROK NUMBER, FIXMIN NUMBER, BROKTYPE VARCHAR2(10), "
     "FIXEDBROK_NEW NUMBER, FIXMIN_NEW NUMBER, SHARERATE NUMBER, ZERORATE VARCHAR2(1))",
     "CODE, TRDATE, INSTRU"},
    {kTradeOrderWork,
     "(CODE VARCHAR2(10), TRDATE DATE, INSTRU VARCHAR2(10), BROKTYPE VARCHAR2(10), FIXMIN NUMBER, "
     "FIXEDBROK NUMBER)",
     "CODE, TRDATE, INSTRU"},
    {kOrderWork,
     "(TRDATE DATE, CODE VARCHAR2(10), ORDNO NUMBER(21), FIXMIN NUMBER, PERUNIT NUMBER, INSTRU VARCHAR2(10))",
     "CODE, TRDATE, ORDNO"},
    {kPricedWork,
     "(ROWNO INTEGER, TRN_BROK NUMBER, BROKROUND NUMBER, NETPRICE NUMBER, BROKTYPE VARCHAR2(10), "
     "BROKRECAL VARCHAR2(1))",
     "ROWNO"},
    {kMatchWork,
     "(ROWNO INTEGER, BROKFLAG VARCHAR2(2), TRN_QTY NUMBER(15), UNIT NUMBER(10), SPLITQTY NUMBER(15), "
     "SPLITUNIT NUMBER(10), KEEPBROK NUMBER, SPLITBROK NUMBER)",
     "ROWNO"},
};

}  // namespace

void prepareWorkTables(Session& s) {
    db::Connection& c = s.db();
    for (const WorkTable& t : kTables)
        c.dialect().ensureIndexedTempTable(c, QLatin1String(t.name), db::parseColumnList(QLatin1String(t.columns)),
                                           QLatin1String(t.key));
}

void emptyWorkTables(Session& s) {
    for (const WorkTable& t : kTables)
        s.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.name)));
}

}  // namespace velto::brokerage
