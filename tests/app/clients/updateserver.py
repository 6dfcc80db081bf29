#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the update tests: serves the files of a folder, answers
"/umleitung/<name>" with a redirect to "/<name>", prints "<port> <pid>" once it listens and ends
when its standard input closes or after a bounded number of requests."""
import http.server
import os
import ssl
import sys
import threading

folder, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **kw):
        super().__init__(*a, directory=folder, **kw)

    def do_GET(self):
        if self.path.startswith("/umleitung/"):
            self.send_response(302)
            self.send_header("Location", "/" + self.path[len("/umleitung/"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *a):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
server.socket = ctx.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], os.getpid(), flush=True)


def stop_on_eof():
    sys.stdin.read()
    server.shutdown()


threading.Thread(target=stop_on_eof, daemon=True).start()
server.timeout = 60
server.serve_forever()
