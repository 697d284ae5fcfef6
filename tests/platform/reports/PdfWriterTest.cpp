// The reports' PDFs as cairo draws them, against Qt's writer, which drew
// every report before and still draws the text the held faces cannot set.
#include "TestFiles.h"
#include "platform/reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace velto;
using report::Report;

namespace {

// Every way a report sets its text: bold, underlined, centred, flush right,
// cut at a narrow column's edge, a rule across the page; and kerned pairs
// and letters the font joins; accented letters, which the font makes of
// a letter and its accent.
const char* kLooksLayout = R"({
  "name": "Looks",
  "page": {"width": 210, "height": 297, "margin": 10, "fontSize": 9},
  "reportHeader": {"lines": [
      [{"text": "Office fit AVAT Wa To affluent", "left": 0, "width": 80, "bold": true, "underline": true}],
      [{"rule": true, "left": 0, "width": 150}],
      [{"text": "A narration far too long for its narrow column, cut at its edge", "left": 0, "width": 30},
       {"text": "Underlined plain", "left": 40, "width": 50, "underline": true, "align": "right"}],
      [{"text": "Centred bold", "left": 0, "width": 120, "bold": true, "align": "center"}]]},
  "detail": {"lines": [[{"field": "NARR", "left": 0, "width": 100},
                        {"field": "AMOUNT", "left": 100, "width": 25, "align": "right", "format": "0.00"}]]}
})";

class PdfWriterTest : public ::testing::Test {
protected:
    // `rows` lines of `narration`, the last of them `last` where given.
    Report looks(const QString& narration, int rows = 40, const QString& last = {}) {
        const QString path = dir.filePath(QStringLiteral("Looks.json"));
        test::write(path, kLooksLayout);
        Report r(report::loadLayout(path));
        report::ReportData data;
        data.fields = {QStringLiteral("NARR"), QStringLiteral("AMOUNT")};
        for (int i = 0; i < rows; ++i)
            data.rows.push_back({i == rows - 1 && !last.isEmpty() ? last : narration, 1250.25 * i});
        r.setDataSource(data);
        return r;
    }

    static QString info(const QString& pdf, const char* field) {
        for (const QByteArray& line : test::run(QStringLiteral("pdfinfo"), {pdf}).out.split('\n'))
            if (line.startsWith(field))
                return QString::fromUtf8(line.mid(qsizetype(qstrlen(field))).trimmed());
        return {};
    }
    static QString producer(const QString& pdf) { return info(pdf, "Producer:"); }
    static QString text(const QString& pdf) {
        return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
    }

    // The text as pdfminer copies it, which reads no /ActualText.
    static QString mined(const QString& pdf) {
        return QString::fromUtf8(test::run(QStringLiteral("/usr/bin/python3"),
                                           {QStringLiteral("-c"),
                                            QStringLiteral("import sys\nfrom pdfminer.high_level import extract_text\n"
                                                           "sys.stdout.write(extract_text(sys.argv[1]))"),
                                            pdf})
                                     .out);
    }

    // The first page as poppler shows it, in greys at 150 dots an inch: its
    // pixels, a byte each, as many as its width and height say.
    QByteArray page(const QString& pdf) {
        const QString stem = pdf + QStringLiteral(".page");
        EXPECT_EQ(
            test::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                                   QStringLiteral("-singlefile"), pdf, stem})
                .code,
            0);
        const QByteArray image = test::read(stem + QStringLiteral(".pgm"));
        // "P5", the width, the height and the greatest grey, each after
        // blanks (or a comment), and one blank before the pixels.
        QList<qsizetype> fields;
        qsizetype at = 0;
        while (fields.size() < 4 && at < image.size()) {
            if (image[at] == '#')
                at = image.indexOf('\n', at) < 0 ? image.size() : image.indexOf('\n', at);
            else if (QChar::isSpace(uchar(image[at])))
                ++at;
            else {
                const qsizetype end =
                    std::find_if(image.begin() + at, image.end(), [](char c) { return QChar::isSpace(uchar(c)); }) -
                    image.begin();
                fields.push_back(fields.isEmpty() ? (image.mid(at, end - at) == "P5")
                                                  : image.mid(at, end - at).toInt());
                at = end;
            }
        }
        EXPECT_EQ(fields.size(), 4);
        if (fields.size() < 4 || !fields[0] || fields[3] != 255)
            return {};
        const QByteArray pixels = image.mid(at + 1);
        EXPECT_EQ(pixels.size(), fields[1] * fields[2]);
        return pixels;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(PdfWriterTest, CairoDrawsAsQtsPainterAndCopiesTheJoinedLettersAsLetters) {
    const Report r = looks(QStringLiteral("Opening 1,250.25 Café Müller Yours faithfully"));
    const QString own = dir.filePath(QStringLiteral("cairo.pdf")), qt = dir.filePath(QStringLiteral("qt.pdf"));
    r.exportPdf(own);
    {
        QPdfWriter writer(qt);
        writer.setResolution(300);
        r.paint(writer);
    }
    ASSERT_TRUE(producer(own).startsWith(QLatin1String("cairo"))) << producer(own).toStdString();
    EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), own}).code, 0);

    const QByteArray mine = page(own), theirs = page(qt);
    ASSERT_EQ(mine.size(), theirs.size());
    ASSERT_GT(mine.size(), 0);
    qsizetype differ = 0, ink = 0;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        ink += quint8(theirs[i]) < 128;
        differ += std::abs(int(quint8(mine[i])) - int(quint8(theirs[i]))) > 96;
    }
    EXPECT_GT(ink, 1000);
    EXPECT_EQ(differ, 0) << "of " << ink << " pixels of ink";

    // Qt's files gave a reader the ligatures' own characters ("ﬃ"), which no search for "office" finds.
    const QString copied = text(own);
    for (const char* words : {"Office fit AVAT Wa To affluent", "Opening 1,250.25 Café Müller Yours faithfully",
                              "48759.75", "A narration far too long for its narrow column, cut at its edge"})
        EXPECT_TRUE(copied.contains(QString::fromUtf8(words))) << words << " in " << copied.toStdString();
}

// What a glyph stands for holds for the text it was set in alone: a mark
// on its letter, a soft hyphen (0xAD of the Windows code page older
// narrations came in), a zero-width space and a ligature typed as such
// each copy as they were written, and so does the text set after them in
// the same letters.
TEST_F(PdfWriterTest, TextAfterMarksHiddenCharactersAndTypedLigaturesCopiesAsWritten) {
    const QStringList lines = {QString::fromUtf8("Kr̥ṣṇa Trading"),   QStringLiteral("Ramesh Sharma Broker"),
                               QString::fromUtf8("Soft­hyphen Ltd"), QString::fromUtf8("Zero​width & Co"),
                               QStringLiteral("after the spaces"),   QString::fromUtf8("A typed ﬁ ligature"),
                               QStringLiteral("fine first office")};
    Report r = looks(QString(), 0);
    report::ReportData data;
    data.fields = {QStringLiteral("NARR"), QStringLiteral("AMOUNT")};
    for (int i = 0; i < 3; ++i)
        for (const QString& line : lines)
            data.rows.push_back({line, 1.5 * i});
    r.setDataSource(data);
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    r.exportPdf(pdf);
    ASSERT_TRUE(producer(pdf).startsWith(QLatin1String("cairo")));
    EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).code, 0);
    const QStringList copied = text(pdf).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_EQ(copied.count(line), 3) << line.toStdString() << " in "
                                         << copied.join(QLatin1Char('\n')).toStdString();
}

// A name in a script the faces lack, or written right to left, is set by
// Qt's layout, which finds another font or reorders it: the file is Qt's,
// begun again whole where the own writer had written pages before it met
// the name, in a file and in memory alike.
TEST_F(PdfWriterTest, TextTheHeldFacesCannotSetIsDrawnByQtsWriter) {
    for (const QString& foreign : {QStringLiteral("株式会社 Alpha"), QStringLiteral("שלום Alpha")}) {
        const Report r = looks(QStringLiteral("Opening"), 300, foreign);
        const QString pdf = dir.filePath(QStringLiteral("other.pdf"));
        r.exportPdf(pdf);
        QByteArray drawn;
        {
            QBuffer memory(&drawn);
            memory.open(QIODevice::WriteOnly);
            r.writePdf(memory);
        }
        const QString inMemory = dir.filePath(QStringLiteral("memory.pdf"));
        test::write(inMemory, drawn);
        for (const QString& file : {pdf, inMemory}) {
            EXPECT_TRUE(producer(file).startsWith(QLatin1String("Qt"))) << foreign.toStdString();
            EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}).code, 0);
            EXPECT_EQ(info(file, "Pages:").toInt(), r.pageCount());
            EXPECT_TRUE(text(file).contains(QLatin1String("Alpha"))) << foreign.toStdString();
        }
    }
}

// A reader that reads no /ActualText (pdfminer, and search tools built on
// it) copies the letters the font joins as the letters they were, as
// poppler does; and a character that shows nothing (the emoji's variation
// selector) keeps the space after it.
TEST_F(PdfWriterTest, EveryReaderCopiesJoinedLettersAndTheSpacesAfterHiddenCharacters) {
    Report r = looks(QStringLiteral("fine first office affluent"), 3, QString::fromUtf8("I ❤️ you"));
    const QString pdf = dir.filePath(QStringLiteral("joined.pdf"));
    r.exportPdf(pdf);
    ASSERT_TRUE(producer(pdf).startsWith(QLatin1String("cairo")));
    const QString poppler = text(pdf), miner = mined(pdf);
    for (const char* line : {"Office fit AVAT Wa To affluent", "fine first office affluent"}) {
        EXPECT_TRUE(poppler.contains(QString::fromUtf8(line))) << line << " in " << poppler.toStdString();
        EXPECT_TRUE(miner.contains(QString::fromUtf8(line))) << line << " in " << miner.toStdString();
    }
    EXPECT_TRUE(poppler.contains(QString::fromUtf8("I ❤️ you"))) << poppler.toStdString();
}

// A full line of a ledger: every amount set flush right ends at its
// column's edge, as on a line with one amount, wherever cairo's text
// operators set a glyph's place outright.
TEST_F(PdfWriterTest, AmountsOnAFullLineEndAtTheirColumnsEdge) {
    const QString path = dir.filePath(QStringLiteral("Line.json"));
    test::write(path, R"({"name": "Line", "page": {"width": 210, "height": 297, "margin": 10, "fontSize": 9},
      "detail": {"lines": [[{"field": "DAY", "left": 0, "width": 18}, {"field": "NARR", "left": 20, "width": 60},
                            {"field": "BILL", "left": 82, "width": 20}, {"field": "CHQ", "left": 104, "width": 20},
                            {"field": "DEBIT", "left": 126, "width": 20, "align": "right", "format": "0.00"},
                            {"field": "CREDIT", "left": 148, "width": 20, "align": "right", "format": "0.00"},
                            {"field": "BALANCE", "left": 170, "width": 20, "align": "right", "format": "0.00"}]]}})");
    Report r(report::loadLayout(path));
    report::ReportData data;
    data.fields = {QStringLiteral("DAY"),   QStringLiteral("NARR"),   QStringLiteral("BILL"),   QStringLiteral("CHQ"),
                   QStringLiteral("DEBIT"), QStringLiteral("CREDIT"), QStringLiteral("BALANCE")};
    for (int i = 0; i < 60; ++i)
        data.rows.push_back({QStringLiteral("01-04-2024"),
                             QStringLiteral("Bill for settlement %1 of the fine first office").arg(i),
                             QStringLiteral("BL%1").arg(100000 + i), QString::number(300000 + i), 1234567.89 + i * 7.77,
                             98765.43 * i, 5555555.55 - i * 11.11});
    r.setDataSource(data);
    const QString pdf = dir.filePath(QStringLiteral("line.pdf"));
    r.exportPdf(pdf);
    ASSERT_TRUE(producer(pdf).startsWith(QLatin1String("cairo")));
    const QString boxes = QString::fromUtf8(
        test::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).out);
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>[\d.]+</word>)re"));
    int amounts = 0;
    for (const double edgeMm : {156.0, 178.0, 200.0}) {  // the margin and each column's right
        const double edge = edgeMm * 72 / 25.4;
        for (auto m = word.globalMatch(boxes); m.hasNext();) {
            const double end = m.next().captured(1).toDouble();
            if (std::abs(end - edge) < 2) {
                ++amounts;
                EXPECT_NEAR(end, edge, 0.03);
            }
        }
    }
    EXPECT_EQ(amounts, 180);
}

// The embedded subsets keep the glyphs and leave out the hinting programs,
// which text drawn unhinted never runs: a third of a one-page file's fonts.
TEST_F(PdfWriterTest, TheEmbeddedSubsetsCarryNoHintingPrograms) {
    const QString pdf = dir.filePath(QStringLiteral("fonts.pdf")), open = dir.filePath(QStringLiteral("open.pdf"));
    looks(QStringLiteral("Opening 1,250.25 ₹ Café"), 5).exportPdf(pdf);
    ASSERT_TRUE(producer(pdf).startsWith(QLatin1String("cairo")));
    EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).code, 0);
    // Every stream written out uncompressed, the fonts' tables named in their directories.
    ASSERT_EQ(test::run(QStringLiteral("qpdf"),
                        {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, open})
                  .code,
              0);
    const QByteArray bytes = test::read(open);
    EXPECT_EQ(bytes.count("glyf"), 4);  // plain and bold, each a WinAnsi and a CID subset
    for (const char* hinting : {"fpgm", "prep", "cvt "})
        EXPECT_EQ(bytes.count(hinting), 0) << hinting;
}
