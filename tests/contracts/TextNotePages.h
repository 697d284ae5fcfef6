#pragma once

#include "contracts/textnotes/TextNoteWriter.h"

#include <gtest/gtest.h>

namespace velto::contracts {

// A note of `count` trades, order numbers "ORD1", "ORD2"..., bought at 10.
inline TextNote noteOf(int count) {
    TextNote n;
    n.client = QStringLiteral("C001");
    n.day = QDate(2014, 3, 10);
    n.contNo = QStringLiteral("NSE/7");
    n.name = QStringLiteral("  A CLIENT  ");
    for (int i = 1; i <= count; ++i) {
        TextTrade t;
        t.orderNo = QStringLiteral("ORD%1").arg(i);
        t.securityName = QStringLiteral("FUTCURUSDINR26MAR2014");
        t.quantity = 1;
        t.price = 10;
        t.total = -10;
        n.trades << t;
    }
    return n;
}

// The lines a layout writes for `notes`, file start and end included.
inline QStringList linesOf(const TextNoteLayout& layout, const QList<TextNote>& notes, bool withoutTaxes = false) {
    QStringList lines;
    TextNoteWriter writer(
        layout, [&](const QString& line) { lines << line; }, withoutTaxes);
    writer.startFile();
    for (const TextNote& n : notes)
        writer.write(n);
    writer.endFile();
    return lines;
}

// One note's pages read back by the frame's rules: each page's header, its
// body of counted lines, its foot blanks, its date line and its form feed,
// and what stands between the pages. Fails the test where a page breaks
// them; answers the bodies. A body is a page's worth of counted lines, more
// where a group of lines counts as one.
inline QList<QStringList> pagesOf(const TextNoteLayout& layout, const TextNote& note, const QStringList& lines) {
    QList<QStringList> bodies;
    const QStringList header = layout.header(note);
    const QString date = note.day.toString(QStringLiteral("dd-MM-yyyy"));
    qsizetype at = layout.fileStart.size();
    EXPECT_EQ(lines.mid(0, at), layout.fileStart);
    const qsizetype end = lines.size() - layout.fileEnd.size() - layout.endBlanksAfterFormFeed;
    while (at < end) {
        EXPECT_EQ(lines.mid(at, header.size()), header) << "page " << bodies.size() + 1;
        at += header.size();
        EXPECT_EQ(lines.mid(at, layout.headerBlanks), QStringList(layout.headerBlanks, QString()));
        at += layout.headerBlanks;
        const qsizetype formFeed = lines.indexOf(QStringLiteral("\f"), at);
        if (formFeed < 0) {
            ADD_FAILURE() << "no form feed after page " << bodies.size() + 1;
            break;
        }
        const bool last = formFeed + 1 + layout.endBlanksAfterFormFeed >= end;
        const int foot = last ? layout.endFootBlanks : layout.breakFootBlanks;
        const qsizetype footAt = formFeed - 1 - foot;
        bodies << lines.mid(at, footAt - at);
        EXPECT_EQ(lines.mid(footAt, foot), QStringList(foot, QString())) << "page " << bodies.size();
        EXPECT_EQ(lines.value(formFeed - 1), QString(last ? 5 : layout.breakDateIndent, QLatin1Char(' ')) + date)
            << "page " << bodies.size();
        at = formFeed + 1;
        if (last)
            break;
        EXPECT_EQ(lines.mid(at, layout.breakBlanksAfterFormFeed),
                  QStringList(layout.breakBlanksAfterFormFeed, QString()));
        at += layout.breakBlanksAfterFormFeed;
    }
    EXPECT_EQ(at, end) << "the note ends where its last page does";
    EXPECT_EQ(lines.mid(end), QStringList(layout.endBlanksAfterFormFeed, QString()) + layout.fileEnd);
    return bodies;
}

}  // namespace velto::contracts
