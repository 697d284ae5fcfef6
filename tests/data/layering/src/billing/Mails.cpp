// Mails sent beside the door of a batch's run, and one through it.
void mailEach(const MailRun& run, const Clients& clients) {
    for (const Client& c : clients) {
        mail::MailViaOutlook(account, c.email, QString(), c.file, subject);
        const auto sent = mail::sendMail(account, {c.email, {}, subject, body, {c.file}});
        run.send(account, c.email, QString(), c.file, subject);
    }
}
