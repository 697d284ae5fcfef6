// Files a window writes, which the layering check must tell apart: through
// the export door, or named by the window itself.
void Window::fixedName() {
    writeDaySummaryCsv(QDir(session_.applicationFolder).filePath(QStringLiteral("DaySumm.csv")), lines);
}

void Window::typedBox() { CfTradeFile(session_).exportTrades({Combo1->currentText(), day, Text4->text()}); }

void Window::throughAVariable() {
    const QString path = QDir(session_.applicationFolder).filePath(QStringLiteral("TradeDetailReport.csv"));
    writeTradeDetailFile(path, trades);
}

void Window::itself() {
    files::SaveFile file(report::pageFilePath());
    file.open(QIODevice::WriteOnly);
}

QString Window::exportFile() {
    return report::chooseExportFile(QStringLiteral("Journal Book"), day, QStringLiteral(".txt"), this);
}

void Window::throughTheDoor() {
    const QString chosen = report::chooseExportFile(QStringLiteral("DaySumm"), day, QStringLiteral(".csv"), this);
    writeDaySummaryCsv(chosen, lines);
    const std::optional<QString> typed = report::typedExportFile(Text4->text(), QStringLiteral(".csv"), this);
    CfTradeFile(session_).exportTrades({Combo1->currentText(), day, *typed});
    const QString file = exportFile();
    report_->exportText(file, kText);
    invoice.exportPdf(
        report::datedExportFile(QStringLiteral("Bill_Invoice_Rir_") + client, day, QStringLiteral(".pdf")));
    report::exportText(*report_, kText, windowTitle(), readDateText(Text2->text()), this);
    // Folders handed to an engine that names each client's file itself, and
    // writers of no file.
    exportClientFiles(session_, output, datedExportFolder(session_.applicationFolder, day), true);
    writeLineGrid(*Grid1, lines);
}
