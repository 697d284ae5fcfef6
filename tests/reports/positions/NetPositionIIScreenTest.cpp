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
        add({"C1", kFut, 2000, 83.0, 10, kBefore});
        addWithoutBrokerage({"C1", kFut, -1000, 83.2});
        add({"C1", kCall83, 1000, 0.40, 5});
        add({"C2", kYen, 100000, 55.0, 2});
        add({"C3", kFut, 1000, 83.0});
        add({"C3", kFut, -1000, 83.1});
    }
    static void onTheDay(conetposNew& w) {
        w.Text1->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
        w.Text3->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
    }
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
    struct Mode {
        const char* file;
        const char* layout;
        std::function<void(conetposNew&)> choose;
    };
    const std::vector<Mode> modes{{"as-on", "COMNETPOSNEW", [](conetposNew&) {}},
                                  {"range", "conetposdtnew",
                                   [](conetposNew& w) {
                                       w.Option7->setChecked(true);
                                       w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Text2->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
                                   }},
                                  {"range-open", "conetposdtnew", [](conetposNew& w) {
                                       w.Option7->setChecked(true);
                                       w.Text1->setText(kBefore.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Text2->setText(kDay.toString(QStringLiteral("dd-MM-yyyy")));
                                       w.Check2->setChecked(true);
                                   }}};
    for (const Mode& m : modes) {
        conetposNew w(session);
        onTheDay(w);
        m.choose(w);
        expectOneReport(
            [&] { return w.report(); }, w.Command1, w.Command3, w.Command2, QStringLiteral("ClientWise Net Position "),
            {ui::applicationTitle(), QStringLiteral("File Exported")}, reports::positions::kNetPositionIIText,
            QStringLiteral("netposition-ii/") + QLatin1String(m.file));
        EXPECT_EQ(w.report()->name(), m.layout);
    }
}

TEST_F(NetPositionIIScreen, TheMenuItemOpensTheWindow) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("conetposNew"));
}

}  // namespace
}  // namespace velto::test
