// The reports' own PDF writer against Qt's, which drew every report before
// it and still draws the text the held faces cannot set.
#include "TestFiles.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    Report looks(const QString& narration) {
        const QString path = dir.filePath(QStringLiteral("Looks.json"));
        test::write(path, kLooksLayout);
        Report r(report::loadLayout(path));
        report::ReportData data;
        data.fields = {QStringLiteral("NARR"), QStringLiteral("AMOUNT")};
        for (int i = 0; i < 40; ++i)
            data.rows.push_back({narration, 1250.25 * i});
        r.setDataSource(data);
        return r;
    }

    static QString producer(const QString& pdf) {
        for (const QByteArray& line : test::run(QStringLiteral("pdfinfo"), {pdf}).out.split('\n'))
            if (line.startsWith("Producer:"))
                return QString::fromUtf8(line.mid(9).trimmed());
        return {};
    }
    static QString text(const QString& pdf) {
        return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
    }

    // The first page as poppler shows it, in greys at 150 dots an inch.
    QByteArray page(const QString& pdf) {
        const QString stem = pdf + QStringLiteral(".page");
        EXPECT_EQ(
            test::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                                                   QStringLiteral("-singlefile"), pdf, stem})
                .code,
            0);
        const QByteArray image = test::read(stem + QStringLiteral(".pgm"));
        // P5, the width and height, the greatest grey: the pixels follow.
        qsizetype at = 0;
        for (int field = 0; field < 4; ++field)
            at = image.indexOf('\n', at) + 1;
        return at > 0 ? image.mid(at) : QByteArray();
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(PdfWriterTest, TheOwnWriterDrawsAsQtsPainterAndCopiesTheJoinedLettersAsLetters) {
    const Report r = looks(QStringLiteral("Opening 1,250.25 Café Müller Yours faithfully"));
    const QString own = dir.filePath(QStringLiteral("own.pdf")), qt = dir.filePath(QStringLiteral("qt.pdf"));
    r.exportPdf(own);
    {
        QPdfWriter writer(qt);
        writer.setResolution(300);
        r.paint(writer);
    }
    ASSERT_EQ(producer(own), QStringLiteral("Velto"));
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
    for (const char* words :
         {"Office fit AVAT Wa To affluent", "Opening 1,250.25 Café Müller Yours faithfully", "48759.75"})
        EXPECT_TRUE(copied.contains(QString::fromUtf8(words))) << words << " in " << copied.toStdString();
}

// A name in a script the faces lack, or written right to left, is set by
// Qt's layout, which finds another font or reorders it: the file is Qt's.
TEST_F(PdfWriterTest, TextTheHeldFacesCannotSetIsDrawnByQtsWriter) {
    for (const QString& narration : {QStringLiteral("株式会社 Alpha"), QStringLiteral("שלום Alpha")}) {
        const QString pdf = dir.filePath(QStringLiteral("other.pdf"));
        looks(narration).exportPdf(pdf);
        EXPECT_TRUE(producer(pdf).startsWith(QLatin1String("Qt"))) << narration.toStdString();
        EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).code, 0);
        EXPECT_TRUE(text(pdf).contains(QLatin1String("Alpha"))) << narration.toStdString();
    }
}
