#include "CustomerFormats.h"
#include "UseBseFixture.h"
#include "trades/screens/FrmFAndOTradeImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

using trades::FrmFAndOTradeImport;

// Each USE, BSE and SGX option of "Trade Import" as a new user meets it:
// the exchange, the day, the option by its caption, "Using Speedy Import"
// and the file. Cancel keeps nothing; OK books the exchanges' and front
// ends' trades with their mirror rows, and leaves the customers' trades
// staged and waiting.
class UseBseImportScreenTest : public UseBseFixture {
protected:
    UseBseImportScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("USE"), QStringLiteral("BSE"),
                             QStringLiteral("SGX")};
        session.currentExchange = QStringLiteral("NSE");
        // The SGX fills' member keeps parameters of his own, as every
        // exchange the screen offers has.
        insert(tables::CUPARA, {{"EXCHANGE", QStringLiteral("SGX")},
                                {"PROCODE", QStringLiteral("PRO01")},
                                {"COMCMID", QStringLiteral("BROKER")},
                                {"NSETRDID", QStringLiteral("12345")}});
    }

    // The questions asked by one press of "Import(F9)", each answered so.
    QStringList import(const QString& exchange, trades::FileType type, bool speedy, const QString& path,
                       ui::Answer answer) {
        FrmFAndOTradeImport w(session, trades::ImportPricing::none());
        w.Combo1->setCurrentText(exchange);
        w.Text1->setText(QStringLiteral("26-03-2012"));
        w.Text1_LostFocus();
        const QString caption = trades::fileTypeCaption(type);
        for (QRadioButton* option : w.findChildren<QRadioButton*>())
            if (option->text() == caption)
                option->setChecked(true);
        w.Check3->setChecked(speedy);
        w.TxtFileName->setText(path);
        dialogs.messages.clear();
        dialogs.answers.push_back(answer);
        w.Command3->click();
        QStringList asked;
        for (const auto& message : dialogs.messages)
            asked << message.text;
        return asked;
    }
    qint64 waiting(const QString& exchange) {
        const QString dayTable = trades::tradeDayTable(exchange, kDay);
        return db().dialect().tableExists(db(), owner(), dayTable)
                   ? count(dayTable, QStringLiteral("EXCHANGE = ? AND IMP_FLAG IS NULL AND CLIENTCODE = 'CL001'"),
                           {exchange})
                   : 0;
    }
};

TEST_F(UseBseImportScreenTest, EveryUseBseAndSgxOptionOfTheScreenImportsItsFile) {
    const QStringList imported{QStringLiteral("Trade Imported Successfully")};
    const QStringList cancelled{imported[0], QStringLiteral("Trade Import is Cancelled!")};
    for (const UseBseLayout& l : layouts()) {
        if (!l.type)
            continue;  // no option of the screen chooses it
        SCOPED_TRACE(l.procedure);
        clearBooks(l);
        const QString exchange = QString::fromLatin1(l.exchange);
        const QString path = writeLines({l.trade(1, "CL001")}, QString::fromLatin1(l.procedure) + ".txt");
        EXPECT_EQ(import(exchange, *l.type, l.speedy, path, ui::Answer::Cancel), cancelled);
        EXPECT_EQ(count(day(l)), 0);
        EXPECT_EQ(books(), 0);
        EXPECT_EQ(import(exchange, *l.type, l.speedy, path, ui::Answer::Ok), imported);
        EXPECT_EQ(count(day(l), QStringLiteral("IMP_FLAG = 'Y' AND CLIENTCODE = 'CL001'")), 1);
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL001'")) +
                      count(tables::CUCTRNMAST, QStringLiteral("CLIENTCODE = 'CL001'")),
                  1);
        EXPECT_EQ(books(), 2);  // the trade and its mirror on the broker's account
    }
    for (const CustomerFormat& f : kCustomerFormats) {
        const QString exchange = QString::fromLatin1(f.exchange);
        SCOPED_TRACE(std::string(f.procedure) + " " + f.exchange);
        QStringList lines{f.line(QStringLiteral("CL001"), true, 3)};
        if (f.heading)
            lines.prepend(QString::fromLatin1(f.heading));
        const QString path = writeLines(lines, QString::fromLatin1(f.procedure) + exchange + ".txt");
        // BSE's two formats share its day's table.
        const qint64 before = waiting(exchange);
        EXPECT_EQ(import(exchange, f.type, false, path, ui::Answer::Cancel), cancelled);
        EXPECT_EQ(waiting(exchange), before);
        // Then the reader's own word that the file is in.
        EXPECT_EQ(import(exchange, f.type, false, path, ui::Answer::Ok).value(0), imported[0]);
        EXPECT_EQ(waiting(exchange), before + 1);
    }
    EXPECT_EQ(bookRows(), 2);  // the last exchange file's: the customers' trades wait
}

}  // namespace
}  // namespace velto::test
