"""A stand-in for the payout relay in the withdrawal tests, on 127.0.0.1 only.

Usage: fake_relay.py FOLDER STATUS [BODY] [--tls CERT KEY]

Writes the body of every POST to /withdrawals, as received, to FOLDER/request-N.json (N going
on after the files already there) and answers
STATUS with BODY (JSON; by default {"id": <the posted id>, "state": "queued"}). Anything else
gets 404. A browser's request is answered as the real relay answers it (CORS: the preflight
OPTIONS, and Access-Control-Allow-Origin for the page's origin). With --tls it speaks HTTPS with
CERT/KEY. Prints "ready PORT PID" once listening; stops on SIGTERM, and by itself after two
minutes.
"""
import http.server
import json
import os
import signal
import ssl
import sys
import threading


def main():
    args = sys.argv[1:]
    tls = None
    if "--tls" in args:
        at = args.index("--tls")
        tls = args[at + 1:at + 3]
        del args[at:at + 3]
    folder, status = args[0], int(args[1])
    fixed_body = args[2] if len(args) > 2 else None
    count = [len(os.listdir(folder))]  # numbering goes on after an earlier relay's files

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            if self.path != "/withdrawals":
                return self.answer(404, "{}")
            posted = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            count[0] += 1
            with open(os.path.join(folder, "request-%d.json" % count[0]), "wb") as out:
                out.write(posted)
            body = fixed_body
            if body is None:
                try:
                    body = json.dumps({"id": json.loads(posted)["id"], "state": "queued"})
                except (ValueError, KeyError, TypeError):
                    body = json.dumps({"error": "bad JSON"})
            self.answer(status, body)

        def do_OPTIONS(self):
            if self.path != "/withdrawals":
                return self.answer(404, "{}")
            self.send_response(204)
            self.allow_origin()
            self.send_header("Access-Control-Allow-Methods", "GET, POST")
            self.send_header("Access-Control-Allow-Headers", "Content-Type")
            self.send_header("Content-Length", "0")
            self.end_headers()

        # The page's fetch reads an answer only when it names the page's origin.
        def allow_origin(self):
            origin = self.headers.get("Origin")
            if origin:
                self.send_header("Access-Control-Allow-Origin", origin)
                self.send_header("Vary", "Origin")

        def answer(self, code, body):
            data = body.encode()
            self.send_response(code)
            self.allow_origin()
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    # As in smtp_server.py: SIGTERM is blocked everywhere and taken by sigtimedwait.
    signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(*tls)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ready %d %d" % (server.server_address[1], os.getpid()), flush=True)
    signal.sigtimedwait({signal.SIGTERM}, 120)
    os._exit(0)


if __name__ == "__main__":
    main()
