#include "MailSteps.h"

#include "common/DispatchLog.h"

namespace velto::mail {

using schema::addColumn;
using schema::createTable;
using schema::widenColumn;

namespace {

// The settings row in table order. The passwords are stored protected
// ("ENC2:" and the cipher text), which needs far more than the twenty
// characters older installations gave them.
const QStringList kSettingsColumns{
    QStringLiteral("SMTPHOST VARCHAR2(25)"),         QStringLiteral("SMTPUSER VARCHAR2(40)"),
    QStringLiteral("SMTPPWD VARCHAR2(200)"),         QStringLiteral("SMTPPORT NUMBER(5)"),
    QStringLiteral("POP3HOST VARCHAR2(25)"),         QStringLiteral("POP3USER VARCHAR2(40)"),
    QStringLiteral("POP3PWD VARCHAR2(200)"),         QStringLiteral("POP3PORT NUMBER(5)"),
    QStringLiteral("UPLOAD_PATH VARCHAR2(50)"),      QStringLiteral("MSGSUBJECT VARCHAR2(50)"),
    QStringLiteral("MSGTEXT VARCHAR2(300)"),         QStringLiteral("NEXTQUEUEDELAY NUMBER(3)"),
    QStringLiteral("MAILINQUEUE NUMBER(3)"),         QStringLiteral("TIMEDOUT NUMBER(5)"),
    QStringLiteral("FILE_METHOD VARCHAR2(10)"),      QStringLiteral("MAIL_OPTION VARCHAR2(10)"),
    QStringLiteral("CONTRACT_FOLDER VARCHAR2(100)"), QStringLiteral("BILL_FOLDER VARCHAR2(100)"),
    QStringLiteral("FIN_FOLDER VARCHAR2(100)"),      QStringLiteral("MARGIN_FOLDER VARCHAR2(100)"),
    QStringLiteral("SMTPSSL VARCHAR2(1)"),           QStringLiteral("POP3SSL VARCHAR2(1)"),
};

// Bounced addresses and senders as long as a mail address may be (254), and
// every bounce text whole.
const QStringList kBounceColumns{
    QStringLiteral("CODE VARCHAR2(10)"),
    QStringLiteral("EMAILNO VARCHAR2(254)"),
    QStringLiteral("SENDDATE DATE"),
    QStringLiteral("BOUNCE_MAIL VARCHAR2(254)"),
    QStringLiteral("BOUNCE_TYPE VARCHAR2(150)"),
    QStringLiteral("BOUNCE_SUBJECT VARCHAR2(200)"),
};

QString declaration(const QStringList& columns) {
    return QLatin1Char('(') + columns.join(QLatin1String(", ")) + QLatin1Char(')');
}

}  // namespace

QList<schema::Step> declaredSteps() {
    QList<schema::Step> steps;
    const QString settings = QStringLiteral("MSGSETUP");
    steps << createTable(0, settings, declaration(kSettingsColumns));
    // Older tables lack the later columns, or hold the passwords narrower.
    for (const QString& column : kSettingsColumns)
        steps << addColumn(0, settings, column);
    steps << widenColumn(0, settings, QStringLiteral("SMTPPWD VARCHAR2(200)"))
          << widenColumn(0, settings, QStringLiteral("POP3PWD VARCHAR2(200)"));
    // The upload folder; the documents' "folders" are naming conventions.
    steps << schema::widenPathColumn(settings, "UPLOAD_PATH");

    // The log of the copies "Get Data" makes. Older installations kept it
    // under SYSTEM, which a company does not own: it is the company's here,
    // and an older SYSTEM.DIGITAL_UPLOAD is left as it is.
    steps << createTable(0, QStringLiteral("DIGITAL_UPLOAD"),
                         QStringLiteral("(CODE VARCHAR2(10), UPLOAD_TIME DATE, SOURCE_FILE VARCHAR2(300), "
                                        "DESTINATION_FILE VARCHAR2(300), USERID VARCHAR2(10), SEGMENT VARCHAR2(10), "
                                        "STATUS VARCHAR2(100), EXCHANGE VARCHAR2(10))"))
          << schema::widenPathColumn(QStringLiteral("DIGITAL_UPLOAD"), "SOURCE_FILE")
          << schema::widenPathColumn(QStringLiteral("DIGITAL_UPLOAD"), "DESTINATION_FILE");

    // The dispatch log (made by the company's upgrade) keeps a reason whole,
    // as the server gave it.
    steps << widenColumn(0, QStringLiteral("DIGITAL_LOGFILE"),
                         QStringLiteral("STATUS VARCHAR2(%1)").arg(kDispatchStatusWidth));
    // What each mail carried (SHA-256, in hex), so that a document written
    // again after it was mailed is mailed again rather than taken for sent.
    steps << addColumn(0, QStringLiteral("DIGITAL_LOGFILE"), QStringLiteral("FILE_DIGEST VARCHAR2(64)"));

    const QString bounces = QStringLiteral("BOUNCE_MAIL");
    steps << createTable(0, bounces, declaration(kBounceColumns));
    for (const QString& column : kBounceColumns)
        steps << widenColumn(0, bounces, column);
    return steps;
}

}  // namespace velto::mail
