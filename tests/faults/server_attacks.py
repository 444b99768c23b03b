#!/usr/bin/env python3
"""Attacks brinko-server as a hostile or unlucky client would, and checks that it holds.

Each check starts a server of its own on a fresh data folder, on the loopback address, and prints
one JSON line of figures. Exits 0 when every check held. `--long` gives the full figures; without
it each check runs for a few seconds. `--wrk SECONDS` also loads the server with wrk (200
connections) and checks that every request was answered and that the sums are exact.
"""

import argparse
import http.client
import json
import os
import pathlib
import resource
import shutil
import socket
import sqlite3
import stat
import subprocess
import sys
import tempfile
import threading
import time

PASSWORD = "correct horse"


class Server:
    def __init__(self, binary, folder):
        self.binary, self.folder = binary, pathlib.Path(folder)
        self.folder.parent.mkdir(parents=True, exist_ok=True)
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [self.binary, "--data-dir", str(self.folder), "--port", "0"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        url = self.process.stdout.readline().strip()
        if not url:
            raise RuntimeError("the server did not start: " + self.process.stderr.read())
        self.port = int(url.rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)

    def ask(self, method, path, body=None, token="", headers=None, timeout=60):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        sent = dict(headers or {})
        if token:
            sent["Authorization"] = "JWT " + token
        data = None
        if body is not None:
            data = body if isinstance(body, (bytes, str)) else json.dumps(body)
            sent["Content-Type"] = "application/json"
        connection.request(method, path, body=data, headers=sent)
        response = connection.getresponse()
        text = response.read().decode()
        connection.close()
        try:
            return response.status, json.loads(text) if text else None
        except ValueError:
            return response.status, text

    def sign_up(self, email):
        status, body = self.ask("POST", "/users/signup", {"user": {
            "first_name": "Ana", "email": email, "password": PASSWORD,
            "password_confirmation": PASSWORD, "preferences": {}}})
        assert status == 200, (status, body)
        return body["jwt"]

    def add_child(self, token):
        status, body = self.ask("POST", "/children", {"child": {"name": "Leo", "age": 5}}, token)
        assert status == 200, (status, body)
        return body["id"]

    def child(self, token, child):
        status, body = self.ask("GET", "/children", token=token)
        assert status == 200, (status, body)
        return next(each for each in body if each["id"] == child)


def attempt(child, seconds):
    return {"child_id": child, "challenge_attempt": {
        "tq_book": "qfhd", "duration": seconds, "date": "2026-01-01T10:00:00-0300",
        "challenge_slug": "LIN_VIS_Dobble_1", "completed": 1,
        "options_data": [{"card_slug": "c", "options": [{"name": "a", "attempts": 1,
                                                         "success": 1}]}]}}


def book_totals(server, token, child):
    status, body = server.ask("GET", f"/children/{child}/tintaro_book_scores/current",
                              token=token)
    assert status == 200, (status, body)
    return body[0] if body else {"duration": 0, "completed_options": 0}


def check_resent(server, args):
    """A request applied by the server whose reply was lost comes again under the same name."""
    token = server.sign_up("resent@example.com")
    child = server.add_child(token)
    statuses = []
    for number in range(3):
        for _ in range(2):
            statuses.append(server.ask("POST", "/challenge_attempts", attempt(child, 10), token,
                                       {"Idempotency-Key": f"attempt-{number}"})[0])
    for _ in range(2):
        statuses.append(server.ask("PUT", f"/children/{child}/coins", {"id": child, "coins": 10},
                                   token, {"Idempotency-Key": "coins-1"})[0])
        statuses.append(server.ask("PUT", f"/children/{child}/time", {"time": 30}, token,
                                   {"Idempotency-Key": "time-1"})[0])
    totals = book_totals(server, token, child)
    held = server.child(token, child)
    figures = {"attempts": totals["completed_options"], "duration": totals["duration"],
               "coins": held["coins"], "time": held["total_time"]}
    # The second sending of each is answered as the first was, and not refused.
    figures["statuses"] = sorted(set(statuses))
    return figures, figures == {"attempts": 3, "duration": 30, "coins": 10, "time": 30,
                                "statuses": [200]}


def check_numbers(server, args):
    """Numbers that no client of ours sends, and that must not reach the database."""
    token = server.sign_up("numbers@example.com")
    child = server.add_child(token)
    tries = {
        "coins 1e30": ("PUT", f"/children/{child}/coins", '{"coins": 1e30}'),
        "coins 2^63": ("PUT", f"/children/{child}/coins", '{"coins": 9223372036854775808}'),
        "coins text": ("PUT", f"/children/{child}/coins", '{"coins": "ten"}'),
        "time 1e30": ("PUT", f"/children/{child}/time", '{"time": 1e30}'),
        "age 99999999999999": ("POST", "/children",
                               '{"child": {"name": "Eva", "age": 99999999999999}}'),
        "duration 1e30": ("POST", "/challenge_attempts",
                          json.dumps(attempt(child, 1)).replace('"duration": 1', '"duration": 1e30')),
    }
    statuses = {name: server.ask(method, path, body, token)[0]
                for name, (method, path, body) in tries.items()}
    held = server.child(token, child)
    statuses["coins after"] = held["coins"]
    return statuses, all(status == 422 for name, status in statuses.items()
                         if name != "coins after") and held["coins"] == 0


class Tricklers:
    """Many connections that each send a header line every 3 s and never end their request."""

    def __init__(self, port, count):
        self.stop = threading.Event()
        self.sockets = []
        for _ in range(count):
            try:
                connection = socket.create_connection(("127.0.0.1", port), timeout=5)
                connection.sendall(b"GET /ping HTTP/1.1\r\nHost: x\r\n")
                connection.setblocking(False)
            except OSError:
                break
            self.sockets.append(connection)
        self.thread = threading.Thread(target=self.trickle, daemon=True)
        self.thread.start()

    def trickle(self):
        number = 0
        while not self.stop.wait(3):
            for connection in self.sockets:
                try:
                    connection.send(f"X-Slow-{number}: 1\r\n".encode())
                except OSError:
                    pass
            number += 1

    def close(self):
        self.stop.set()
        self.thread.join()
        for connection in self.sockets:
            connection.close()


def latencies(server, seconds, ask):
    worst, count, began = 0.0, 0, time.monotonic()
    while time.monotonic() - began < seconds:
        start = time.monotonic()
        try:
            status, _ = ask()
        except (OSError, http.client.HTTPException):
            status = 0
        took = time.monotonic() - start
        worst = max(worst, took if status == 200 else seconds)
        count += 1
        time.sleep(0.05)
    return worst, count


def check_slow_clients(server, args):
    """Clients that never finish their request keep nobody else waiting, nor the server running."""
    slow = Tricklers(server.port, args.slow)
    time.sleep(1)
    worst, count = latencies(server, args.seconds,
                             lambda: server.ask("GET", "/ping", timeout=args.seconds + 30))
    began = time.monotonic()
    server.process.terminate()
    try:
        server.process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        server.process.kill()
        server.process.wait()
    quit_s = time.monotonic() - began
    server.process = None
    slow.close()
    figures = {"slow_clients": len(slow.sockets), "pings": count, "slowest_ping_s": round(worst, 3),
               "quit_s": round(quit_s, 3)}
    return figures, len(slow.sockets) == args.slow and worst < args.slowest and quit_s < 1


def check_wrong_logins(server, args):
    """Parallel wrong passwords: the guesses are held back and nobody else waits for them."""
    token = server.sign_up("other@example.com")
    server.sign_up("victim@example.com")
    stop = threading.Event()
    tried = {"answered": 0, "refused_429": 0}
    lock = threading.Lock()

    def guess():
        while not stop.is_set():
            status, _ = server.ask("POST", "/users/login", {"auth": {
                "email": "victim@example.com", "password": "wrong password"}})
            with lock:
                tried["answered" if status == 404 else "refused_429"] += 1

    guessers = [threading.Thread(target=guess, daemon=True) for _ in range(args.guessers)]
    for thread in guessers:
        thread.start()
    worst, count = latencies(server, args.seconds,
                             lambda: server.ask("GET", "/users/details", token=token))
    stop.set()
    for thread in guessers:
        thread.join()
    rate = tried["answered"] / args.seconds
    figures = {"guessers": args.guessers, "checked_guesses_per_s": round(rate, 2), **tried,
               "others_requests": count, "others_slowest_s": round(worst, 3)}
    return figures, worst < 1 and tried["answered"] <= 25


def check_reset_mails(server, args):
    """Unauthenticated reset requests must not fill the disk with mail."""
    server.sign_up("reset@example.com")
    outbox = server.folder / "outbox"
    before = len(list(outbox.glob("*"))) if outbox.exists() else 0
    began = time.monotonic()
    asked = 0

    def ask():
        nonlocal asked
        while time.monotonic() - began < args.seconds:
            server.ask("POST", "/users/reset_password", {"user": {"email": "reset@example.com"}})
            asked += 1

    askers = [threading.Thread(target=ask) for _ in range(4)]
    for thread in askers:
        thread.start()
    for thread in askers:
        thread.join()
    written = len(list(outbox.glob("*"))) - before
    return {"requests": asked, "mails_written": written}, written <= 3


def mode(path):
    return stat.S_IMODE(path.stat().st_mode)


def check_permissions(server, args):
    """Nobody but the owner reads the server's files, in a folder that it made or was given."""
    server.sign_up("private@example.com")
    server.ask("POST", "/users/reset_password", {"user": {"email": "private@example.com"}})
    modes = {str(path.relative_to(server.folder.parent)): oct(mode(path))
             for path in [server.folder, *sorted(server.folder.rglob("*"))]}
    given = server.folder.parent / "given"
    given.mkdir(mode=0o755)
    os.chmod(given, 0o755)
    other = Server(server.binary, given)
    other.sign_up("given@example.com")
    other.stop()
    modes.update({str(path.relative_to(server.folder.parent)): oct(mode(path))
                  for path in sorted(given.rglob("*"))})
    open_to_others = [name for name, bits in modes.items() if int(bits, 8) & 0o077]
    return {"open_to_others": open_to_others}, not open_to_others


def garble(path):
    data = bytearray(path.read_bytes())
    for at in range(len(data) // 3, len(data) * 2 // 3, 7):
        data[at] ^= 0x5A
    path.write_bytes(bytes(data))


def check_damage(server, args):
    """A damaged database or key is not the end: the server starts and keeps the key."""
    token = server.sign_up("damage@example.com")
    server.stop()
    figures = {}
    key = server.folder / "signing.key"
    key.write_bytes(key.read_bytes()[:10])
    server.start()
    figures["token_after_cut_key"] = server.ask("GET", "/users/details", token=token)[0]
    server.stop()
    garble(key)
    server.start()
    figures["token_after_garbled_key"] = server.ask("GET", "/users/details", token=token)[0]
    server.stop()
    database = server.folder / "brinko.sqlite"
    for journal in ("-wal", "-shm"):
        pathlib.Path(str(database) + journal).unlink(missing_ok=True)
    garble(database)
    try:
        server.start()
        figures["starts_on_garbled_database"] = server.ask("GET", "/ping")[0] == 200
        figures["set_aside"] = sorted(path.name for path in server.folder.glob("*.damaged*"))
        with sqlite3.connect(database) as connection:
            figures["new_database_check"] = connection.execute(
                "PRAGMA integrity_check").fetchone()[0][:80]
    except RuntimeError as error:
        figures["starts_on_garbled_database"] = False
        figures["said"] = str(error)[-200:]
        server.process = None
    fine = (figures["token_after_cut_key"] == 200 and figures["token_after_garbled_key"] == 200
            and figures["starts_on_garbled_database"] and figures.get("set_aside"))
    return figures, bool(fine)


def check_wrk(server, args):
    """200 connections for a while: every request answered, and the sums exact."""
    token = server.sign_up("load@example.com")
    child = server.add_child(token)
    names = 2000
    script = server.folder.parent / "load.lua"
    script.write_text(f"""
local counter = 0
request = function()
  counter = counter + 1
  local name = "load-" .. (counter * 7919 + math.random(0, 1000000)) % {names}
  if counter % 3 == 0 then
    return wrk.format("GET", "/children", {{["Authorization"] = "JWT {token}"}})
  end
  local path = counter % 3 == 1 and "/children/{child}/coins" or "/children/{child}/time"
  local body = counter % 3 == 1 and '{{"coins": 1}}' or '{{"time": 2}}'
  return wrk.format("PUT", path, {{["Authorization"] = "JWT {token}",
    ["Content-Type"] = "application/json", ["Idempotency-Key"] = path .. name}}, body)
end
""")
    run = subprocess.run(["wrk", "-t", "4", "-c", "200", "-d", f"{args.wrk}s", "--timeout", "10s",
                          "-s", str(script), f"http://127.0.0.1:{server.port}/"],
                         capture_output=True, text=True)
    out = run.stdout
    # Each name is then sent once more: whatever wrk did or did not get through, each counts once.
    for number in range(names):
        for path, body in ((f"/children/{child}/coins", {"coins": 1}),
                           (f"/children/{child}/time", {"time": 2})):
            status, _ = server.ask("PUT", path, body, token,
                                   {"Idempotency-Key": f"{path}load-{number}"})
            assert status == 200, status
    held = server.child(token, child)
    requests = next((line.split()[0] for line in out.splitlines() if "requests in" in line), "0")
    errors = [line.strip() for line in out.splitlines()
              if "Socket errors" in line or "Non-2xx" in line]
    figures = {"requests": int(requests), "errors": errors, "coins": held["coins"],
               "time": held["total_time"], "expected": [names, 2 * names]}
    return figures, not errors and held["coins"] == names and held["total_time"] == 2 * names


def resident_kb(server):
    status = pathlib.Path(f"/proc/{server.process.pid}/status").read_text()
    return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmRSS")))


def raw_ask(port, head, body=b"", timeout=10):
    """Sends `head` and as much of `body` as the server reads, and gives the status it answered."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as connection:
        try:
            connection.sendall(head)
            connection.sendall(body)
        except OSError:
            pass
        answer = b""
        try:
            while b"\r\n" not in answer:
                part = connection.recv(4096)
                if not part:
                    break
                answer += part
        except OSError:
            pass
    return int(answer.split(b" ", 2)[1]) if answer.startswith(b"HTTP/") else 0


def check_memory(server, args):
    """Large bodies, sent with no session or beyond what a route takes, are refused unread."""
    token = server.sign_up("memory@example.com")
    before = resident_kb(server)
    big = 4 << 20
    body = b"{" + b" " * (big - 2) + b"}"

    def head(path, authorization=""):
        return (f"POST {path} HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                f"{authorization}Content-Length: {big}\r\n\r\n").encode()

    statuses = []
    lock = threading.Lock()

    def attack(number):
        authorization = f"Authorization: JWT {token}\r\n" if number % 2 else ""
        status = raw_ask(server.port, head("/children", authorization), body)
        with lock:
            statuses.append(status)

    attackers = [threading.Thread(target=attack, args=(number,)) for number in range(32)]
    for thread in attackers:
        thread.start()
    for thread in attackers:
        thread.join()
    # Headers have a bound too: a megabyte of them is refused, and not kept.
    line = b"X-Long: " + b"a" * 100 + b"\r\n"
    headers = raw_ask(server.port, b"GET /ping HTTP/1.1\r\n" + line * ((1 << 20) // len(line)),
                      timeout=5)
    # The answer comes from the headers alone, while the body is still to be sent.
    began = time.monotonic()
    unread = raw_ask(server.port, head("/children"), timeout=3)
    unread_s = time.monotonic() - began
    # Signed-in bodies of the longest length that a route takes, each still to come: together
    # they fill what the server holds for bodies, and the next one is asked to come back.
    longest = (f"POST /challenge_attempts HTTP/1.1\r\nHost: x\r\nAuthorization: JWT {token}\r\n"
               f"Content-Length: {256 << 10}\r\n\r\n").encode()
    waiting = []
    for _ in range(40):
        waiting.append(socket.create_connection(("127.0.0.1", server.port)))
        waiting[-1].sendall(longest)
    time.sleep(1)
    beyond = 0
    for connection in waiting:
        connection.settimeout(0.05)
        try:
            beyond += connection.recv(64).startswith(b"HTTP/1.1 503")
        except OSError:
            pass
        connection.close()
    time.sleep(0.5)
    grown = resident_kb(server) - before
    figures = {"statuses": sorted(set(statuses)), "grown_kb": grown, "unread_status": unread,
               "unread_s": round(unread_s, 3), "beyond_budget": beyond,
               "megabyte_of_headers": headers}
    return figures, (set(statuses) <= {401, 413} and grown < args.grown_mb << 10 and unread == 401
                     and unread_s < 2 and beyond == 8 and headers == 431)


CHECKS = {
    "resent": check_resent, "numbers": check_numbers, "slow_clients": check_slow_clients,
    "wrong_logins": check_wrong_logins, "reset_mails": check_reset_mails,
    "permissions": check_permissions, "damage": check_damage, "memory": check_memory,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--server", required=True)
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--wrk", type=int, default=0, help="Seconds of wrk; 0 runs none")
    parser.add_argument("--only", nargs="*", default=list(CHECKS))
    # AddressSanitizer keeps what is freed aside for a while, so a server built with it holds more
    # after the attack whatever the server itself does.
    parser.add_argument("--grown-mb", type=int, default=10,
                        help="How much the server's resident size may grow in the memory attack")
    args = parser.parse_args()
    # Each slow client takes a descriptor.
    _, most = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (most, most))
    args.seconds = 30 if args.long else 4
    # The long form's 10,000 connections need as many descriptors on each side.
    args.slow = 10000 if args.long else 1000
    args.slowest = 0.1 if args.long else 0.5
    args.guessers = 64 if args.long else 16
    checks = {name: CHECKS[name] for name in args.only}
    if args.wrk:
        checks["wrk"] = check_wrk
    failed = 0
    work = pathlib.Path(tempfile.mkdtemp(prefix="brinko-attacks-"))
    try:
        for name, check in checks.items():
            server = Server(args.server, work / name / "data")
            try:
                figures, held = check(server, args)
            finally:
                if server.process:
                    server.stop()
            failed += not held
            print(json.dumps({"check": name, "held": held, **figures}), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"attacks: {len(checks) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
