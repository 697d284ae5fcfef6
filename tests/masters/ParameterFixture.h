#pragma once

#include "MastersFixture.h"
#include "masters/screens/PARAM1.h"
#include "platform/db/Dialect.h"

#include <QComboBox>
#include <QLineEdit>

namespace velto::test {

// The masters' company with an account every account field may name.
class ParameterFixture : public MastersTest {
protected:
    ParameterFixture() { party("ACC1", "Account ACC1"); }

    QString cupara() const { return session.table(tables::CUPARA); }
    QVariant stored(const QString& exchange, const QString& column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE EXCHANGE = ?").arg(column, cupara()), {exchange});
    }
    void set(const QString& exchange, const QString& column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = ?").arg(cupara(), column),
                     {value, exchange});
    }
    // Every row and column of the table, to show that nothing changed.
    QStringList snapshot() { return rows(QStringLiteral("SELECT * FROM %1 ORDER BY EXCHANGE").arg(cupara())); }

    // Fills what the save checks so that it passes.
    static void fillChecked(masters::PARAM1& w) {
        w.textBox(QStringLiteral("Text36"))->setText(QStringLiteral("ACC1"));
        w.textBox(QStringLiteral("Text34"))->setText(QStringLiteral("TAX1"));
        w.textBox(QStringLiteral("Text47"))->setText(QStringLiteral("TAX2"));
    }
    static void type(masters::PARAM1& w, const QString& control, const QString& text) {
        if (QComboBox* box = w.list(control))
            box->setCurrentIndex(box->findText(text));
        else
            w.textBox(control)->setText(text);
    }
    static QString shown(masters::PARAM1& w, const QString& control) {
        if (QComboBox* box = w.list(control))
            return box->currentText();
        return w.textBox(control)->text();
    }
};

}  // namespace velto::test
