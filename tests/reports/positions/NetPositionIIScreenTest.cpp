#include "DataCase.h"
#include "Modal.h"
#include "PositionFixture.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/NetPositionIIReport.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/conetposNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using reports::conetposNew;

class NetPositionIIScreen : public PositionFixture {
protected:
    NetPositionIIScreen() {
        session.exchanges = {"NSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
        add({"C1", kFut, 2000, 83.0, 10, kBefore});
        addWithoutBrokerage({"C1", kFut, -1000, 83.2});
        add({"C1", kCall83, 1000, 0.40, 5});
        add({"C2", kYen, 100000, 55.0, 2});
        add({"C3", kFut, 1000, 83.0});
        add({"C3", kFut, -1000, 83.1});
    }
    ~NetPositionIIScreen() override { report::setSite({}); }
    static void onTheDay(conetposNew& w) {
        w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
        w.Text3->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    }
    QString printFile() const { return site.filePath(QStringLiteral("clerk/report.txt")); }

    QTemporaryDir site;
    const PrintPipe print{site.path()};
};

TEST_F(NetPositionIIScreen, OpensAsOnTodayAndTheRangeBringsItsBoxes) {
    conetposNew w(session);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(w.Text1->text(), today);
    EXPECT_EQ(w.Text3->text(), today);
    EXPECT_EQ(w.Combo1->currentText(), "NSE");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_FALSE(w.Text2->isEnabled());
    EXPECT_FALSE(w.Text4->isEnabled());
    w.Option7->setChecked(true);
    EXPECT_TRUE(w.Text2->isEnabled());
    EXPECT_TRUE(w.Text4->isEnabled());
    w.Text2->setText(today);
    w.Option6->setChecked(true);
    EXPECT_TRUE(w.Text2->text().isEmpty());
    w.Option7->setChecked(true);
    EXPECT_TRUE(w.Text2->text().isEmpty());
    EXPECT_TRUE(w.Text2->isEnabled());
}

TEST_F(NetPositionIIScreen, EachModeViewsExportsAndPrintsItsLayout) {
    const DataCase expected(QStringLiteral("reports/positions/netposition-ii"));
    struct Mode {
        const char* file;
        const char* layout;
        std::function<void(conetposNew&)> choose;
    };
    const std::vector<Mode> modes{{"as-on.txt", "COMNETPOSNEW", [](conetposNew&) {}},
                                  {"range.txt", "conetposdtnew",
                                   [](conetposNew& w) {
                                       w.Option7->setChecked(true);
                                       w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Text2->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
                                   }},
                                  {"range-open.txt", "conetposdtnew", [](conetposNew& w) {
                                       w.Option7->setChecked(true);
                                       w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Text2->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Check2->setChecked(true);
                                   }}};
    for (const Mode& m : modes) {
        conetposNew w(session);
        onTheDay(w);
        m.choose(w);
        QString caption;
        auto viewer = onModal<FrmMG13>([&](FrmMG13& shown) {
            caption = shown.windowTitle();
            shown.accept();
        });
        w.Command1->click();
        EXPECT_EQ(caption, "ClientWise Net Position ") << m.file;
        ASSERT_TRUE(w.report());
        EXPECT_EQ(w.report()->name(), m.layout);
        const QString text = w.report()->text(reports::positions::kNetPositionIIText);
        expected.expectText(QLatin1String(m.file), text);

        w.Command3->click();
        EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
        EXPECT_EQ(dialogs.last().text, "File Exported");
        QFile file(printFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), text);

        w.Command2->click();
        EXPECT_EQ(print.printed(), text);
    }
}

TEST_F(NetPositionIIScreen, TheMenuItemOpensTheWindow) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("conetposNew"));
}

}  // namespace
}  // namespace velto::test
