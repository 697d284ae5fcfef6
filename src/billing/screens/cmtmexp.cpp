/*
 * Gathers the selection for the expiry bills and leaves the reports, printing and mailing to the
 * base window, which gets the titles, paper size, keys and mail kind from the constructor. A combo
 * of known expiry days takes the place of a date range, and request turns the chosen day into a
 * range of one day. The constructor fills the lists last and presets an expiry day of the current
 * month if there is one.
 */
#include "cmtmexp.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::billing {

namespace {

// Every exchange's expiry days, newest first, and the earliest of the
// current month among them.
void fillExpiryDays(const Session& s, QComboBox* box) {
    // Contracts without an expiry date are left out, and each day comes once however many
    // contracts share it. The descending order also decides the preset below.
    db::Query q =
        s.db().query(QStringLiteral("SELECT DISTINCT EXPIRYDATE FROM %1 WHERE EXPIRYDATE IS NOT NULL ORDER BY 1 DESC")
                         .arg(s.table(tables::CUCONTRACTS)));
    const QDate today = QDate::currentDate();
    QString preset;
    while (q.next()) {
        const QDate d = q.date(0);
        box->addItem(d.toString(QStringLiteral("dd-MM-yyyy")));
        // Each match replaces the one before, and the days run from newest to oldest. With
        // expiries on the 28th and the 14th of this month, the 28th is taken first and then gives
        // way to the 14th.
        if (d.year() == today.year() && d.month() == today.month())
            preset = box->itemText(box->count() - 1);
    }
    // Without an expiry this month the preset is empty, which clears the editable box instead of
    // leaving the newest day selected, so the user has to choose.
    box->setCurrentText(preset);
}

}  // namespace

cmtmexp::cmtmexp(Session& session, QWidget* parent)
    : BillWindow(
          session, QStringLiteral("cmtmexp"),
          // The menu's keys differ from the buttons' captions, as users know them.
          {QStringLiteral("Future Expiry Bills"), QStringLiteral("Expiry Bills"), kExpiryPaperLength, kExpiryPaperWidth,
           QKeySequence(Qt::Key_F7), QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_F5), expiryTextMail},
          parent) {
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    // Editable, so a day that is not in the list can be typed; request therefore has to check that
    // the text is a date.
    Combo2->setEditable(true);
    Option1 = new QRadioButton(QStringLiteral("Future Expiry"), this);
    Option2 = new QRadioButton(QStringLiteral("Option Expiry"), this);
    Option1->setChecked(true);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(Option1);
    kinds->addButton(Option2);
    Combo4 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* box : {Combo4, Combo3})
        box->setEditable(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Combo2);
    fields->addRow(ui::inRow({Option1, Option2}));
    fields->addRow(QStringLiteral("Branch"), Combo4);
    fields->addRow(QStringLiteral("Group"), Combo3);
    finish(fields);

    // The expiry days come last, so if their query throws, the exchange, branch and group are
    // already filled.
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        FillBranchCombo(session_, Combo4);
        FillGroupClientCombo(session_, Combo3);
        // Branch and group start blank, whatever entry the filling selected.
        Combo4->setCurrentText(QString());
        Combo3->setCurrentText(QString());
        fillExpiryDays(session_, Combo2);
    });
}

// The one day goes in twice, as first and last day of the range. An unreadable day is reported
// here and gives no request.
std::optional<BillReportRequest> cmtmexp::request() const {
    const QDate day = readDateText(Combo2->currentText().trimmed());
    if (!day.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    return BillReportRequest{Combo1->currentText(),
                             day,
                             day,
                             Option2->isChecked() ? BillReportKind::OptionExpiry : BillReportKind::FutureExpiry,
                             Combo4->currentText().trimmed(),
                             Combo3->currentText().trimmed(),
                             Text2->text().trimmed(),
                             Text3->text().trimmed()};
}

// Only blank text counts as no day; text that is not a date passes here and is turned down by
// request.
bool cmtmexp::dayGiven(bool focus) {
    if (!Combo2->currentText().trimmed().isEmpty())
        return true;
    if (focus)
        Combo2->setFocus();
    return false;
}

}  // namespace velto::billing
