#include "MarginEditNew.h"

#include "Margin_Para.h"

#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace velto::margin {

MarginEditNew::MarginEditNew(Session& session, ScreenRegistry* registry, QWidget* parent)
    : MarginEditScreen(session, registry, QStringLiteral("NSE"), parent) {
    setObjectName(QStringLiteral("MarginEditNew"));
    setWindowTitle(QStringLiteral("Margin Edit"));
    buildControls();
    buildLayout();
    connectHandlers();
    resize(1200, 760);
    ui::guard([this] { Form_Load(); });
}

void MarginEditNew::connectHandlers() {
    QMenu* options = connectShared();
    options->addSeparator();
    // The penalty windows belong to the penalty screens; greyed until attached.
    const std::pair<const char*, const char*> penalties[] = {
        {"Penality Posting on the Basis of File(NSE)", "ShortPenal"}, {"Prov Penality Posting", "Prov_Penality"}};
    for (const auto& [caption, name] : penalties) {
        QAction* a = options->addAction(QString::fromLatin1(caption), this,
                                        [this, name = QString::fromLatin1(name)] { openByName(name, false); });
        a->setEnabled(isAttached(QString::fromLatin1(name)));
    }
    options->addAction(QStringLiteral("Default Parameter"), this, [this] { mnuDefaultParameter_Click(); });
    QAction* log = options->addAction(QStringLiteral("Penality Log"), this,
                                      [this] { openByName(QStringLiteral("Penality_Log"), true); });
    log->setEnabled(isAttached(QStringLiteral("Penality_Log")));
    connect(Combo2, &QComboBox::textActivated, this, [this] { ui::guard([this] { Combo2_Click(); }); });
}

void MarginEditNew::Form_Load() {
    Combo1->setCurrentText(QStringLiteral("MG13"));
    const QString exchange =
        session_.currentExchange == QLatin1String("USE") ? QStringLiteral("USE") : QStringLiteral("NSE");
    loadDay(exchange);
    Text7->setText(marginExportFolder(session_, exchange));
    Text5->setText(marginUploadPath(session_, exchange, marginDate()));

    if (variants.capitalBalanceByDefault)
        Check9->setChecked(true);
    if (variants.chequesAndOptionMtmByDefault) {
        Check24->setChecked(true);
        Check25->setChecked(true);
    }
    if (variants.siblingsByDefault) {
        for (QCheckBox* box : {Check7, Check11, Check9, Check26, Check16, Check15, Check12, Check29})
            box->setChecked(true);
        Option5->setChecked(true);
    }
}

void MarginEditNew::Combo2_Click() { presetExclElm(); }

QString MarginEditNew::fileType() const { return Combo1->currentText(); }
bool MarginEditNew::interestFutures() const { return Check22->isChecked(); }

void MarginEditNew::mnuDefaultParameter_Click() {
    Margin_Para window(session_, this);
    ui::runModal(window);
}

}  // namespace velto::margin
