#!/usr/bin/env python3
"""Loopback update server for the self-update tests.

    update_server.py ROOT PORT_FILE CHUNKS

Serves the files under ROOT on 127.0.0.1 (a free port, written to PORT_FILE).
Each body goes out in CHUNKS pieces with a pause between them, so the client
sees one block per piece. Unknown paths answer 404.
"""
import http.server
import os
import sys
import time

ROOT, PORT_FILE, CHUNKS = sys.argv[1], sys.argv[2], int(sys.argv[3])
PAUSE = 0.3


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = os.path.join(ROOT, self.path.lstrip("/"))
        if not os.path.isfile(path):
            self.send_error(404)
            return
        body = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.flush()
        size = -(-len(body) // CHUNKS)
        for start in range(0, len(body), size):
            if start:
                time.sleep(PAUSE)
            self.wfile.write(body[start:start + size])
            self.wfile.flush()

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(PORT_FILE + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(PORT_FILE + ".part", PORT_FILE)
server.serve_forever()
