#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace velto::contracts {

// The notes as a client's browser shows them: printed by headless Chromium
// and read back from the PDF.
inline QString printedText(const QString& html, const QString& pdf) {
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty()) {
        ADD_FAILURE() << "No browser to render the notes: install the Debian package chromium (scripts/install-deps).";
        return {};
    }
    QProcess print;
    // Chromium keeps its profile's socket under TMPDIR, and a socket's path
    // holds at most 107 characters: a long temporary folder stops it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    print.setProcessEnvironment(environment);
    print.start(browser, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                          QStringLiteral("--print-to-pdf=") + pdf, QUrl::fromLocalFile(html).toString()});
    print.waitForFinished(120000);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    // Lines broken where the page broke them read as one text.
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

}  // namespace velto::contracts
