#!/usr/bin/env python3
"""Serves the browser build (build/web/) and prints its address.

usage: serve-web.py [--host ADDR] [--port N] [--dir DIR]   (port 0 picks a free one)

A file with a fresh .br or .gz copy beside it is sent compressed to a browser that takes that
encoding. Files asked for with a version (?v=...) may be kept by the browser for a year; the
rest are checked again on every load.
"""
import argparse
import email.utils
import functools
import http.server
import os
import socket
import sys
import urllib.parse

# The encodings the build makes copies in, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
        ".js": "text/javascript",
    }

    def accepted(self):
        """The encodings the request takes, from its Accept-Encoding header."""
        taken = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, params = part.strip().partition(";")
            if params.strip().replace(" ", "") in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
                continue
            taken.add(name.strip().lower())
        return taken

    def compressed_copy(self, path):
        """The precompressed copy to send for path, as (file, encoding), or None."""
        if not os.path.isfile(path):
            return None
        taken = self.accepted()
        for encoding, suffix in ENCODINGS:
            copy = path + suffix
            # A copy older than its file is from an earlier build: never sent. (Some tools keep
            # only whole seconds of the file's time on their copy.)
            if (encoding in taken or "*" in taken) and os.path.isfile(copy) and \
                    os.path.getmtime(copy) >= int(os.path.getmtime(path)):
                return copy, encoding
        return None

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()  # the folder's index.html is found (and redirected) there
        found = self.compressed_copy(path)
        if not found:
            return super().send_head()
        copy, encoding = found
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since and not self.headers.get("If-None-Match"):
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.server.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        body = open(copy, "rb")
        self.send_response(http.server.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
        self.end_headers()
        return body

    def end_headers(self):
        # The same address answers compressed or not, by what the browser takes.
        self.send_header("Vary", "Accept-Encoding")
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query)
        if "v" in query:
            # The version names the build: this address never gets other bytes.
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            # Revalidated on every load, so a rebuilt game is never mixed with an old one.
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("PURRMERGE_SERVE_LOG"):
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    def __init__(self, address, handler):
        # An IPv6 address needs a server of that family.
        if ":" in address[0]:
            self.address_family = socket.AF_INET6
        super().__init__(address, handler)


def addresses(host, port):
    """The addresses to type into a browser for the served host."""
    if host not in ("0.0.0.0", "::"):
        shown = f"[{host}]" if ":" in host else host
        return [f"http://{shown}:{port}/"]
    found = []
    try:
        # The address this machine would use to reach the outside, without sending anything.
        probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        probe.connect(("192.0.2.1", 9))
        found.append(f"http://{probe.getsockname()[0]}:{port}/")
        probe.close()
    except OSError:
        pass
    return found + [f"http://127.0.0.1:{port}/"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1",
                        help="address to listen on (0.0.0.0: every network of this machine)")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error(f"--port {args.port} is not from 0 to 65535")
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve-web.py: no page in {args.dir} (build it with scripts/build-web.sh)")
    handler = functools.partial(Handler, directory=args.dir)
    try:
        server = Server((args.host, args.port), handler)
    except (OSError, OverflowError) as error:
        reason = getattr(error, "strerror", None) or str(error)
        sys.exit(f"serve-web.py: cannot serve on {args.host}:{args.port}: {reason}")
    shown = addresses(args.host, server.server_port)
    print(f"Purrmerge is served at {shown[0]} (Ctrl+C stops it)", flush=True)
    for other in shown[1:]:
        print(f"  also at {other}", flush=True)
    if args.host not in ("127.0.0.1", "localhost", "::1"):
        print("  Over plain HTTP a phone plays it but cannot install it or start it offline: "
              "see docs/web.md", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
