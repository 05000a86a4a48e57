"""A mail server for the withdrawal tests, on 127.0.0.1 only.

Usage: smtp_server.py FOLDER USER PASSWORD CERT KEY [--no-starttls] [--answer-late]
                      [--stall-at-quit]

Offers STARTTLS with CERT/KEY (unless --no-starttls) and AUTH only after it, accepts the one
account USER/PASSWORD, and writes every accepted message, as received, to FOLDER/mail-N.eml
(N going on after the files already there) before answering; with --answer-late it then waits
two minutes before answering (a server that stores the mail and stalls); with --stall-at-quit it
accepts the mail and never answers the QUIT that follows. Prints "ready PORT PID" once listening and its SIGTERM handling is
in place; stops on SIGTERM, and by itself after two minutes.
"""
import asyncio
import os
import signal
import socket
import ssl
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class SaveMail:
    def __init__(self, folder, answer_late, stall_at_quit):
        self.folder = folder
        self.answer_late = answer_late
        self.stall_at_quit = stall_at_quit
        self.count = len(os.listdir(folder))  # numbering goes on after an earlier server's

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        path = os.path.join(self.folder, "mail-%d.eml" % self.count)
        with open(path, "wb") as out:
            out.write(envelope.original_content)
        if self.answer_late:
            await asyncio.sleep(120)
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        if self.stall_at_quit:
            await asyncio.sleep(120)
        return "221 Bye"


def main():
    # aiosmtpd warns about its own use of a deprecated field on every login.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    folder, user, password, cert, key = sys.argv[1:6]
    starttls = "--no-starttls" not in sys.argv[6:]
    answer_late = "--answer-late" in sys.argv[6:]
    stall_at_quit = "--stall-at-quit" in sys.argv[6:]
    # SIGTERM stays blocked (also in the server's threads, which inherit the mask) and is taken
    # below by sigtimedwait: no handler runs, so none can land inside a lock or be missed while
    # the main thread is on its way to the wait.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user.encode() \
            and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False)

    context = None
    if starttls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
    with socket.socket() as probe:  # a free port on the loopback address
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    controller = Controller(SaveMail(folder, answer_late, stall_at_quit), hostname="127.0.0.1", port=port,
                            tls_context=context, require_starttls=starttls,
                            auth_require_tls=True, authenticator=authenticate,
                            auth_exclude_mechanism=["CRAM-MD5"])
    controller.start()
    print("ready %d %d" % (port, os.getpid()), flush=True)
    signal.sigtimedwait({signal.SIGTERM}, 120)
    os._exit(0)  # at once: a late answer may still be sleeping in the server's thread


if __name__ == "__main__":
    main()
