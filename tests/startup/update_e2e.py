#!/usr/bin/python3
"""End to end: the game updates itself from nginx over HTTPS on a loopback port.

A test authority and a server certificate are made with openssl; nginx serves a folder that the
patch builder fills. Then, with the game pointed at the server through MOPLI_TEST_UPDATE_URL and
MOPLI_TEST_CA:

1. a start finds patch 3 (a changed mascot picture), downloads it and starts itself again with
   the same command line; the new start mounts it and reaches the hub, which proves it;
2. a capture run of the hub shows the patch's picture where the packaged one was before;
3. patch 4 also breaks the first level; once downloaded, two starts that never reach the hub
   (bot runs of that level) count as failed, the third drops it and plays the packaged level,
   and a later start does not fetch the dropped version again.

Usage: update_e2e.py --game BIN --source REPO --work DIR
"""
import argparse
import json
import os
import pathlib
import pty
import re
import select
import shutil
import signal
import socket
import ssl
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from png_rows import PngError, png_rows  # noqa: E402

WAIT = 90  # seconds for any one awaited line: sanitizer builds start slowly
PATCH_COLOR = (201, 143, 30)
SHOT_WINDOW = "270x480"  # a quarter of the logical screen: a small picture to read back


def fail(msg):
    sys.exit(f"[e2e] FAILED: {msg}")


def note(msg):
    print(f"[e2e] {msg}", flush=True)


# --- Pictures -----------------------------------------------------------------------------

def png_bytes(w, h, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    row = b"\x00" + bytes(rgba) * w
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * h)) + chunk(b"IEND", b""))


def png_pixel(path, x, y):
    """The RGB of one pixel of an 8-bit RGB or RGBA PNG without interlacing."""
    try:
        _, _, bpp, rows = png_rows(path, y + 1)
    except PngError as e:
        fail(str(e))
    return tuple(rows[y][x * bpp:x * bpp + 3])


def distance(a, b):
    return sum(abs(p - q) for p, q in zip(a, b))


# --- The server ----------------------------------------------------------------------------

def make_certificates(d):
    def run(*args):
        subprocess.run(["openssl", *args], cwd=d, check=True, capture_output=True)
    run("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2",
        "-subj", "/CN=Mopli e2e authority", "-keyout", "ca.key", "-out", "ca.pem",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=127.0.0.1",
        "-keyout", "server.key", "-out", "server.csr")
    (d / "server.ext").write_text("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-days", "2",
        "-extfile", "server.ext", "-out", "server.pem")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_nginx(nginx, d, site, port):
    for sub in ("body", "proxy", "fastcgi", "uwsgi", "scgi"):
        (d / "tmp" / sub).mkdir(parents=True, exist_ok=True)
    (d / "nginx.conf").write_text(f"""
daemon off;
master_process off;
pid {d}/nginx.pid;
error_log {d}/error.log;
events {{ }}
http {{
  access_log {d}/access.log;
  client_body_temp_path {d}/tmp/body;
  proxy_temp_path {d}/tmp/proxy;
  fastcgi_temp_path {d}/tmp/fastcgi;
  uwsgi_temp_path {d}/tmp/uwsgi;
  scgi_temp_path {d}/tmp/scgi;
  server {{
    listen 127.0.0.1:{port} ssl;
    ssl_certificate {d}/server.pem;
    ssl_certificate_key {d}/server.key;
    root {site};
  }}
}}
""")
    proc = subprocess.Popen([nginx, "-e", "stderr", "-p", str(d), "-c", str(d / "nginx.conf")])
    ctx = ssl.create_default_context(cafile=str(d / "ca.pem"))
    end = time.time() + 20
    while time.time() < end:
        if proc.poll() is not None:
            fail(f"nginx ended at once (exit {proc.returncode})")
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1) as s, ctx.wrap_socket(s, server_hostname="127.0.0.1"):
                return proc
        except OSError:
            time.sleep(0.1)
    proc.kill()
    fail("nginx did not answer")


# --- The game ------------------------------------------------------------------------------

class Game:
    """A run of the game on a terminal of its own, so its console lines arrive as written."""

    def __init__(self, args, env):
        self.args = args
        master, slave = pty.openpty()
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=slave, stderr=slave, env=env)
        os.close(slave)
        self.master, self.pending, self.lines, self.eof = master, b"", [], False

    def _read(self, timeout):
        if self.eof:
            return False
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            chunk = b""
        if not chunk:
            self.eof = True
            return False
        self.pending += chunk
        *done, self.pending = self.pending.split(b"\n")
        for raw in done:
            line = raw.decode("utf-8", "replace").rstrip("\r")
            self.lines.append(line)
            print(f"    | {line}", flush=True)
        return True

    def expect(self, pattern, after=0):
        """The first line from index `after` on that matches; fails after WAIT seconds."""
        rx, end = re.compile(pattern), time.time() + WAIT
        while True:
            for i in range(after, len(self.lines)):
                if rx.search(self.lines[i]):
                    return i
            if time.time() > end or not self._read(min(0.5, max(0.0, end - time.time()))):
                if self.eof:
                    for i in range(after, len(self.lines)):
                        if rx.search(self.lines[i]):
                            return i
                fail(f"no line matching {pattern!r} from {' '.join(self.args)}")

    def has(self, pattern):
        return any(re.search(pattern, line) for line in self.lines)

    def finish(self):
        """Reads to the end and returns the exit code."""
        end = time.time() + WAIT
        while self._read(0.5) and time.time() < end:
            pass
        try:
            return self.proc.wait(timeout=max(1.0, end - time.time()))
        except subprocess.TimeoutExpired:
            self.kill()
            fail(f"{' '.join(self.args)} did not end")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        while self._read(0.1):
            pass
        os.close(self.master)


def state_of(data):
    p = data / "patch" / "current.json"
    return json.loads(p.read_text()) if p.exists() else None


def wait_for_tries(data, tries):
    end = time.time() + WAIT
    while time.time() < end:
        s = state_of(data)
        if s and s.get("boot_tries") == tries:
            return s
        time.sleep(0.05)
    fail(f"the state file never had boot_tries {tries}: {state_of(data)}")


def link_tree(src, dst):
    """A copy of a folder whose files are hard links where the file system allows."""
    for path in src.rglob("*"):
        target = dst / path.relative_to(src)
        if path.is_dir():
            target.mkdir(parents=True, exist_ok=True)
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        try:
            os.link(path, target)
        except OSError:
            shutil.copy2(path, target)


def replace_file(path, data):
    path.unlink(missing_ok=True)  # never write through a hard link into the packaged content
    path.write_bytes(data)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--source", required=True, type=pathlib.Path)
    ap.add_argument("--work", required=True, type=pathlib.Path)
    a = ap.parse_args()
    nginx = shutil.which("nginx") or shutil.which("nginx", path="/usr/sbin:/usr/local/sbin")
    if not nginx or not shutil.which("openssl"):
        fail("nginx and openssl are needed: tools/deps.sh installs them")

    work = a.work.resolve()
    shutil.rmtree(work, ignore_errors=True)
    srv, site, data, shots = work / "server", work / "site", work / "data", work / "shots"
    for d in (srv, site, data, shots):
        d.mkdir(parents=True)
    # A returning player, named and with a star: a start goes to the hub, which proves it.
    (data / "save.cfg").write_text('[p]\nstars={"level01":1}\nplayer_name="Lan"\n')
    content = (a.source / "content").resolve()
    builder = a.source / "tools" / "patch" / "build.py"
    logo = png_bytes(64, 64, PATCH_COLOR + (255,))

    make_certificates(srv)
    port = free_port()
    server = start_nginx(nginx, srv, site, port)
    env = dict(os.environ, MOPLI_CONTENT=str(content), MOPLI_DATA_DIR=str(data), SDL_VIDEODRIVER="dummy",
               SDL_AUDIODRIVER="dummy", MOPLI_TEST_UPDATE_URL=f"https://127.0.0.1:{port}",
               MOPLI_TEST_CA=str(srv / "ca.pem"), no_proxy="127.0.0.1", NO_PROXY="127.0.0.1")
    shot_env = dict(env, SDL_VIDEODRIVER="offscreen", MOPLI_WINDOW=SHOT_WINDOW, ASAN_OPTIONS="detect_leaks=0")
    logo_at = (17, 17)  # the middle of the top panel's mascot in the capture run's town map, 270 x 480
    try:
        # The packaged picture, before any patch.
        before = Game([a.game, "--hub-shots", f"--bot-out={shots / 'before'}"], shot_env)
        if before.finish() != 0:
            fail("the capture run before the patch failed")
        packaged = png_pixel(shots / "before" / "hub_town.png", *logo_at)

        # Patch 3: the mascot picture, from a list of changed files.
        p3 = work / "content3"
        (p3 / "assets" / "img").mkdir(parents=True)
        (p3 / "assets" / "img" / "logo_mascot.png").write_bytes(logo)
        subprocess.run([sys.executable, builder, "--content", p3, "--version", "3", "--notes", "Mopli mới",
                        "--out", site, "--changed", "assets/img/logo_mascot.png"], check=True)

        note("1. a start finds patch 3, downloads it and restarts")
        args = [a.game, "--lang=vi"]
        run = Game(args, env)
        at = run.expect(r"^\[updater\] patch 3 downloaded$")
        at = run.expect(r"^\[updater\] base 2 \+ patch 3 loaded$", at)
        cmdline = pathlib.Path(f"/proc/{run.proc.pid}/cmdline").read_bytes().split(b"\0")[:-1]
        if [c.decode() for c in cmdline] != args:
            fail(f"restarted with {cmdline}, not {args}")
        run.expect(r"^\[updater\] latest: ", at)
        wait_for_tries(data, 0)  # the hub was reached
        run.kill()
        if state_of(data) != {"base": 2, "version": 3, "file": "patch_3.zip", "boot_tries": 0}:
            fail(f"state after the update: {state_of(data)}")

        note("2. the hub shows the patch's picture")
        shot = Game([a.game, "--hub-shots", f"--bot-out={shots / 'after'}"], shot_env)
        shot.expect(r"^\[updater\] base 2 \+ patch 3 loaded$")
        if shot.finish() != 0:
            fail("the capture run with the patch failed")
        patched = png_pixel(shots / "after" / "hub_town.png", *logo_at)
        note(f"mascot pixel: packaged {packaged}, patched {patched}")
        if distance(patched, PATCH_COLOR) > 30 or distance(packaged, PATCH_COLOR) < 60:
            fail("the hub does not show the patch's picture")

        note("3. patch 4 breaks the first level: two failed starts, dropped at the third")
        p4 = work / "content4"
        link_tree(content, p4)
        replace_file(p4 / "assets" / "img" / "logo_mascot.png", logo)
        replace_file(p4 / "levels" / "level01.json", b'{"world": [1080, ')
        subprocess.run([sys.executable, builder, "--content", p4, "--version", "4", "--out", site,
                        "--against", content], check=True)
        run = Game(args, env)
        at = run.expect(r"^\[updater\] patch 4 downloaded$")
        run.expect(r"^\[updater\] base 2 \+ patch 4 loaded$", at)
        wait_for_tries(data, 0)
        run.kill()
        bot = [a.game, "--bot", "--bot-level=level01", "--perf"]
        for attempt in (1, 2):
            run = Game(bot, env)
            run.expect(r"^\[updater\] base 2 \+ patch 4 loaded$")
            run.expect(r'level "level01" has no description; the run ends')
            if run.finish() != 1:
                fail(f"failed start {attempt} did not end with a failure")
            if state_of(data)["boot_tries"] != attempt:
                fail(f"after failed start {attempt}: {state_of(data)}")
        run = Game(bot, env)
        run.expect(r"^\[updater\] patch 4 dropped after failed starts$")
        run.expect(r"^\[perf\] load level01: ")
        run.kill()
        if run.has(r"patch \d+ loaded") or sorted(os.listdir(data / "patch")) != ["dropped.json"]:
            fail(f"the dropped patch was not cleared: {sorted(os.listdir(data / 'patch'))}")

        note("4. a later start does not fetch the dropped version again")
        run = Game(args, env)
        run.expect(r"^\[updater\] latest: no newer patch")
        run.expect(r"^\[perf\] start-up update check ")
        run.kill()
        if run.has(r"downloaded") or sorted(os.listdir(data / "patch")) != ["dropped.json"]:
            fail("the dropped version was fetched again")
        note("passed")
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()


if __name__ == "__main__":
    main()
