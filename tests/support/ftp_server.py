"""An FTP server for the transfer tests, on a free loopback port.

Prints the port on its first line of output, then serves ROOT as the
server's whole tree (the paths the exchanges use, from "/") until killed.

    ftp_server.py ROOT USER PASSWORD [--stall NAME] [--rate BYTES_PER_SECOND]

--stall NAME: a request for a file of that name is answered "150" and then
nothing is ever sent. --rate: data goes no faster than that.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password = sys.argv[1:4]
    options = dict(zip(sys.argv[4::2], sys.argv[5::2]))
    logging.disable(logging.CRITICAL)

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elr")
    stalled = options.get("--stall")

    class Handler(FTPHandler):
        def ftp_RETR(self, file):
            if stalled and file.endswith("/" + stalled):
                self.respond("150 File status okay. About to open data connection.")
                return
            return FTPHandler.ftp_RETR(self, file)

    Handler.authorizer = authorizer
    Handler.auth_failed_timeout = 0  # answer a refused log-in at once
    if "--rate" in options:
        dtp = ThrottledDTPHandler
        dtp.read_limit = int(options["--rate"])
        Handler.dtp_handler = dtp
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
