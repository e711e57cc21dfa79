#!/usr/bin/env python3
"""Serves the page folder: serve.py FOLDER HOST PORT. Python's own file server, with the
types a web app needs (wasm for streaming compilation, the manifest) and no caching by the
browser itself, which the service worker does instead."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # one line per file would bury the address


folder, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
print(f"http://{host}:{server.server_port}/", flush=True)
server.serve_forever()
