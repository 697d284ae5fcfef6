#include "DigitalLogForm.h"

#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velto::contracts {

DigitalLogForm::DigitalLogForm(Session& session, const QStringList& docTypes, QWidget* parent, bool exchangeBox)
    : QDialog(parent), session_(session) {
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Combo3 = new QComboBox(this);
    Text3 = ui::textBox(this, 10);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date From"), Text1);
    fields->addRow(QStringLiteral("Date To"), Text2);
    // The log keeps two dates; staff reading a report need to know which one
    // the period picked the rows by.
    dateBasis = new QLabel(QStringLiteral("Dates of the documents (the report's \"File Date\"), not the days they "
                                          "were sent."),
                           this);
    dateBasis->setObjectName(QStringLiteral("dateBasis"));
    fields->addRow(QString(), dateBasis);
    fields->addRow(QStringLiteral("Doc. Type"), Combo3);
    if (exchangeBox) {
        Combo1 = new QComboBox(this);
        fields->addRow(QStringLiteral("Exchange"), Combo1);
    }
    fields->addRow(QStringLiteral("Client Code"), Text3);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons_);

    const QString today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
    Combo3->addItems(docTypes);
    if (!Combo1)
        return;
    ui::guard([&] {
        auto q = session_.db().query(QStringLiteral("SELECT EXCHANGE FROM %1").arg(session_.table(tables::CUPARA)));
        while (q.next())
            Combo1->addItem(q.text(0));
    });
    Combo1->addItem(QStringLiteral("ALL"));
    Combo1->setCurrentIndex(Combo1->count() - 1);
}

void DigitalLogForm::periodOfSending() {
    bySendDate_ = true;
    dateBasis->setText(QStringLiteral("Days the documents were sent (the report's \"Sent On\"), not their dates."));
}

std::optional<DigitalLogRequest> DigitalLogForm::request() {
    if (Text1->text().trimmed().isEmpty() || Text2->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Please Specify The Date"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        return std::nullopt;
    }
    // Dates are read here, never handed to the database as typed text.
    const QDate from = readDateText(normaliseDateText(Text1->text().trimmed()));
    const QDate to = readDateText(normaliseDateText(Text2->text().trimmed()));
    if (!from.isValid() || !to.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
        (from.isValid() ? Text2 : Text1)->setFocus();
        return std::nullopt;
    }
    return DigitalLogRequest{from,
                             to,
                             Combo3->currentText(),
                             Combo1 ? Combo1->currentText() : QStringLiteral("ALL"),
                             Text3->text().trimmed(),
                             bySendDate_};
}

}  // namespace velto::contracts
