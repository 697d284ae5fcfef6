"""A mail server for the mail tests, on a free loopback port.

Prints the port on its first line of output, then serves until killed.
Each message received is written to OUTDIR as <n>.json: the envelope's
sender and recipients, the To, Cc, From, Subject and Message-ID headers,
the text body, every attachment (file name and base64 bytes) and the
message as it came (raw, undecoded).

    smtp_server.py OUTDIR [--tls CERT KEY] [--starttls CERT KEY] [--auth USER PASSWORD] [--refuse ADDRESS]
                   [--defer ADDRESS] [--discard] [--hold ADDRESS] [--drop-after-dot] [--answer-after SECONDS]
                   [--silent] [--greeting LINE]

With --discard (the benchmarks' many mails) a message is only counted: OUTDIR/count holds how many came.
With --hold, the first mail to ADDRESS waits at its recipient, OUTDIR/held
written, until OUTDIR/release is there: a test acts while a run is in the
midst of a mail.
--refuse and --defer refuse mail to ADDRESS for good (550) or for now (451).
With --drop-after-dot the server keeps each message and drops the connection
before it answers the end of the data; with --answer-after it answers that
many seconds late. With --silent it takes connections and never says a word;
with --greeting it greets with LINE ("421 ...") and says nothing more.
"""
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0
        self.refused = None
        self.discard = False
        self.hold = None
        self.deferred = None
        self.drop_after_dot = False
        self.answer_after = 0

    async def handle_DATA(self, server, session, envelope):
        status = self.keep(envelope)
        if self.drop_after_dot:
            server.transport.abort()
        await asyncio.sleep(self.answer_after)
        return status

    def keep(self, envelope):
        if self.discard:
            self.count += 1
            with open(os.path.join(self.folder, "count"), "w") as out:
                out.write(str(self.count))
            return "250 OK"
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        body = ""
        attachments = []
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_filename():
                attachments.append({"name": part.get_filename(),
                                    "bytes": base64.b64encode(part.get_payload(decode=True) or b"").decode()})
            elif part.get_content_type() == "text/plain":
                body += part.get_content()
        self.count += 1
        record = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                  "to": str(message.get("To", "")), "cc": str(message.get("Cc", "")),
                  "from": str(message.get("From", "")), "subject": str(message.get("Subject", "")),
                  "message_id": str(message.get("Message-ID", "")),
                  "body": body, "attachments": attachments,
                  "raw": envelope.content.decode("utf-8", "replace")}
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".part", "w") as out:
            json.dump(record, out)
        os.rename(path + ".part", path)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == self.refused:
            return "550 No such user here"
        if address == self.deferred:
            return "451 4.7.1 Greylisted, try again later"
        if address == self.hold:
            self.hold = None
            open(os.path.join(self.folder, "held"), "w").close()
            while not os.path.exists(os.path.join(self.folder, "release")):
                await asyncio.sleep(0.02)
        envelope.rcpt_tos.append(address)
        return "250 OK"


class Scripted(asyncio.Protocol):
    """A server that greets with its line, if any, and then says nothing."""

    def __init__(self, greeting):
        self.greeting = greeting

    def connection_made(self, transport):
        if self.greeting:
            transport.write((self.greeting + "\r\n").encode())

    def data_received(self, data):
        pass


def context(cert, key):
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    return ctx


def main():
    args = sys.argv[1:]
    folder = args.pop(0)
    options = {}
    while args:
        flag = args.pop(0)
        if flag in ("--tls", "--starttls", "--auth"):
            options[flag] = (args.pop(0), args.pop(0))
        elif flag in ("--refuse", "--defer", "--hold", "--answer-after", "--greeting"):
            options[flag] = args.pop(0)
        elif flag in ("--discard", "--drop-after-dot", "--silent"):
            options[flag] = True
    smtp_options = {}
    server_ssl = None
    if "--starttls" in options:
        smtp_options.update(tls_context=context(*options["--starttls"]), require_starttls=True)
    if "--tls" in options:
        server_ssl = context(*options["--tls"])
    if "--auth" in options:
        user, password = options["--auth"]

        def authenticator(server, session, envelope, mechanism, data):
            ok = isinstance(data, LoginPassword) and data.login.decode() == user and data.password.decode() == password
            return AuthResult(success=ok, handled=False)

        smtp_options.update(authenticator=authenticator, auth_required=True,
                            auth_require_tls=server_ssl is None and "--starttls" in options)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    keeper = Keeper(folder)
    keeper.refused = options.get("--refuse")
    keeper.discard = options.get("--discard", False)
    keeper.hold = options.get("--hold")
    keeper.deferred = options.get("--defer")
    keeper.drop_after_dot = options.get("--drop-after-dot", False)
    keeper.answer_after = float(options.get("--answer-after", 0))
    if "--silent" in options or "--greeting" in options:
        def protocol():
            return Scripted(options.get("--greeting"))
    else:
        def protocol():
            return SMTP(keeper, hostname="localhost", loop=loop, **smtp_options)
    server = loop.run_until_complete(loop.create_server(protocol, host="127.0.0.1", port=0, ssl=server_ssl))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


main()
