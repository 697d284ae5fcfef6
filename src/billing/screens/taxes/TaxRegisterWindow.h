#pragma once

#include "billing/taxes/TaxRegisters.h"
#include "common/Session.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::billing {

// The frame the five older tax registers share: the exchange, the dates
// (typed or picked, as the register's profile says), the client range, the
// register's own viewer (all but the stamp-duty register, which views in
// FrmMG13) and View, Dos Print, Export and Exit. The menu items repeat the
// buttons of the same captions.
class TaxRegisterWindow : public QDialog {
    Q_OBJECT
public:
    TaxRegisterWindow(Session& session, taxes::TaxRegisterKind kind, QWidget* parent = nullptr);

    // The register the boxes ask for.
    taxes::TaxRegisterRequest request() const;
    // Builds the register afresh and, where the window has a viewer of its
    // own, shows it there.
    std::shared_ptr<report::Report> showstaxL();
    // The register built and written as "report.txt"; answers the file.
    QString stax_export();

    void Form_Load();
    void View_Click();
    void DosPrint_Click();
    void Export_Click();
    void ClientHelp_Click();
    void Text3_LostFocus();  // the client From copied into the client To

    QComboBox* Combo1 = nullptr;                   // the exchange
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;  // typed dates
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;    // picked dates
    QLineEdit *Text3 = nullptr, *Text4 = nullptr;  // the client range
    QPushButton* ClientHelp = nullptr;             // "Client Help(F3)"
    QPushButton *View = nullptr, *DosPrint = nullptr, *Export = nullptr, *Exit = nullptr;
    report::ReportViewer* CRV = nullptr;

private:
    QDate fromDate() const;
    QDate toDate() const;

    Session& session_;
    const taxes::TaxRegisterKind kind_;
    const taxes::TaxRegisterProfile& profile_;
};

// The five registers under their window names.
class Staxreg : public TaxRegisterWindow {
public:
    explicit Staxreg(Session& s, QWidget* parent = nullptr)
        : TaxRegisterWindow(s, taxes::TaxRegisterKind::ServiceTaxLiability, parent) {}
};
class staxsm : public TaxRegisterWindow {
public:
    explicit staxsm(Session& s, QWidget* parent = nullptr)
        : TaxRegisterWindow(s, taxes::TaxRegisterKind::ServiceTaxSummary, parent) {}
};
class Staxreg1 : public TaxRegisterWindow {
public:
    explicit Staxreg1(Session& s, QWidget* parent = nullptr)
        : TaxRegisterWindow(s, taxes::TaxRegisterKind::ServiceTax, parent) {}
};
class StampReg : public TaxRegisterWindow {
public:
    explicit StampReg(Session& s, QWidget* parent = nullptr)
        : TaxRegisterWindow(s, taxes::TaxRegisterKind::StampDuty, parent) {}
};
class TurnTaxReg : public TaxRegisterWindow {
public:
    explicit TurnTaxReg(Session& s, QWidget* parent = nullptr)
        : TaxRegisterWindow(s, taxes::TaxRegisterKind::TransactionTax, parent) {}
};

}  // namespace velto::billing
