/*
 * Supplies the margin import tests with known clients, a folder for their files, a ready request
 * and short text forms of messages and rows, so that a test states only what differs from a plain
 * NSE import.
 */
#pragma once

#include "TestDatabase.h"
#include "TestFiles.h"
#include "margin/MarginFileImport.h"

#include <QTemporaryDir>

namespace velto::margin {

inline const QDate kDay(2026, 12, 16);

class MarginFileImportTest : public test::DatabaseTest {
protected:
    // Only these three clients exist, so any other code is unknown unless a test adds a mapping
    // for it.
    MarginFileImportTest() {
        for (const char* code : {"C1", "C2", "OWN1"})
            insert(tables::CUPARTYMST, {{QStringLiteral("PAR_CODE"), QString::fromLatin1(code)},
                                        {QStringLiteral("PAR_NAME"), QString::fromLatin1(code)}});
    }

    QString file(const QString& name, const QByteArray& text) {
        const QString path = folder.filePath(name);
        test::write(path, text);
        return path;
    }

    MarginImportRequest request(const QString& mg13) const {
        MarginImportRequest r;
        r.exchange = QStringLiteral("NSE");
        r.tradeDate = kDay;
        r.proCode = QStringLiteral("OWN1");
        r.mg13Path = mg13;
        // The old format has seven fields, as in the lines of good.
        r.newFormat = false;
        return r;
    }

    MarginImportResult run(const MarginImportRequest& r) { return MarginFileImport(session).run(r); }

    // Cuts each message at its first line break, so longer lists must be read from the message
    // itself.
    QStringList texts(const MarginImportResult& r) {
        QStringList out;
        for (const ui::Message& m : r.messages)
            out << m.title + QStringLiteral(": ") + m.text.section(u'\n', 0, 0);
        return out;
    }

    QStringList margins() {
        return rows(QStringLiteral("SELECT ACTUALCODE, CLIENTCD, MARGIN, SPLMGN1, MTMLOSS FROM %1 "
                                   "WHERE EXCHANGE = 'NSE' ORDER BY ACTUALCODE")
                        .arg(table(tables::CUMARGIN)));
    }

    // The directory and its files go when the fixture is destroyed.
    QTemporaryDir folder;
    const QByteArray good =
        "16-12-2026,C1,600,40,200,,1000\n"
        "16-12-2026,C2,1,2,3,4,500.5\n"
        "16-12-2026,PRO1,1,2,3,4,5\n";
};

}  // namespace velto::margin
