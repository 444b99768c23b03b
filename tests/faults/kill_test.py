#!/usr/bin/env python3
"""Kills brinko-drive at random moments of play, closing and sync, and checks every restart.

Each round plays one activity on the same data folder and sends SIGKILL after a random delay
(seeded), somewhere between the start, the game, its results, the upload and the exit. Then the
app is started again on that folder, and the round counts as failed unless:

- it reaches the main scene, with no error logged;
- every stored JSON file reads, nothing was set aside as unreadable, and the server's database
  passes its integrity check;
- an attempt whose results were on the screen before the kill is in the queue or on the server.

Prints one JSON object a round with --verbose, and a summary at the end. Exits 0 when no round
failed.
"""

import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SLUGS = [
    "KIN_LIN_Cursive_Letters_Uppercase",
    "LIN_VIS_Identify_Article_1",
    "MAT_VIS_Addition_Up_To_20",
    "LIN_VIS_Dobble_1",
]


def read_text(path):
    data = path.read_bytes()
    if data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        return data.decode("utf-16")
    return data.decode("utf-8-sig")


def unreadable_files(folder):
    """The stored files that do not read, and those that the app set aside."""
    bad = []
    for path in sorted(folder.rglob("*")):
        if not path.is_file() or "server" in path.relative_to(folder).parts:
            continue
        name = path.name
        try:
            if ".damaged" in name:
                bad.append(f"{path.relative_to(folder)} (set aside)")
            elif name.endswith(".json") or name == "settings.conf":
                if not isinstance(json.loads(read_text(path)), dict):
                    bad.append(str(path.relative_to(folder)))
            elif name.endswith(".jsonl"):
                for line in read_text(path).splitlines():
                    json.loads(line)
        except (ValueError, UnicodeDecodeError):
            bad.append(str(path.relative_to(folder)))
    database = folder / "server" / "brinko.sqlite"
    if database.exists():
        with sqlite3.connect(database) as connection:
            if connection.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
                bad.append("server/brinko.sqlite")
    return bad


def attempts_kept(folder):
    """Attempts in the queue plus those on the server."""
    queued = 0
    queue = folder / "user_logs.json"
    if queue.exists():
        try:
            queued = len(json.loads(read_text(queue)).get("challengesPlayedLogs", []))
        except ValueError:
            pass
    with sqlite3.connect(folder / "server" / "brinko.sqlite") as connection:
        served = connection.execute("SELECT count(*) FROM attempts").fetchone()[0]
    return queued + served


def play(drive, folder, slug, seed, shots):
    return subprocess.Popen(
        [drive, "play", slug, "--data-dir", folder, "--seed", str(seed), "--shots", shots],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.PIPE,
        start_new_session=True,
    )


def restart(drive, folder):
    """Whether the app comes back to the main scene cleanly, and what it said if not."""
    run = subprocess.run(
        [drive, "script", "-", "--data-dir", folder],
        input="until Main\nscene\n",
        capture_output=True,
        text=True,
        timeout=120,
    )
    fine = run.returncode == 0 and '"scene":"Main"' in run.stdout
    return fine, (run.stdout + run.stderr)[-400:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--slugs", nargs="*", default=SLUGS)
    parser.add_argument("--keep", help="Use and keep this folder")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()

    chance = random.Random(arguments.seed)
    work = pathlib.Path(arguments.keep or tempfile.mkdtemp(prefix="brinko-kills-"))
    folder = work / "data"
    shots = work / "shots"

    # Whole plays of each activity, unkilled: the first fills the folder, the second times the
    # play and the moment that its results show.
    lengths = {}
    results_at = {}
    for slug in arguments.slugs:
        for _ in range(2):
            shutil.rmtree(shots, ignore_errors=True)
            began = time.monotonic()
            shown = None
            game = play(arguments.drive, folder, slug, 0, shots)
            while game.poll() is None:
                if shown is None and any(shots.glob("*_results.png")):
                    shown = time.monotonic() - began
                time.sleep(0.02)
            if game.returncode != 0:
                sys.exit(f"{slug} does not play to its end without a kill")
            lengths[slug] = time.monotonic() - began
            results_at[slug] = shown or lengths[slug]

    figures = {"kills": 0, "finished_before_kill": 0, "failed_restarts": 0,
               "unreadable_files": 0, "lost_attempts": 0, "ended_before_kill": 0}
    failures = []
    round_number = 0
    while figures["kills"] < arguments.kills:
        round_number += 1
        slug = chance.choice(arguments.slugs)
        # The kills fall anywhere, in the start and its sync, near the end, or once the results
        # show: while the attempt is saved and sent and the app closes.
        length = lengths[slug]
        moment = chance.choice(["anywhere", "start", "end", "results"])
        span = {"anywhere": (0, length), "start": (0, length / 3), "end": (length * 2 / 3, length),
                "results": (0, 1)}[moment]
        delay = chance.uniform(*span)
        if moment == "results":
            # Mostly while the results are still on the screen, before anybody leaves them.
            delay = (length - results_at[slug]) * delay**3
        shutil.rmtree(shots, ignore_errors=True)
        before = attempts_kept(folder)
        game = play(arguments.drive, folder, slug, round_number, shots)
        began = time.monotonic()
        if moment == "results":
            while game.poll() is None and not any(shots.glob("*_results.png")):
                time.sleep(0.005)
            delay += time.monotonic() - began
        try:
            game.wait(timeout=max(0, delay - (time.monotonic() - began)))
            figures["ended_before_kill"] += 1
            killed = False
        except subprocess.TimeoutExpired:
            os.killpg(game.pid, signal.SIGKILL)
            game.wait()
            figures["kills"] += 1
            killed = True
        finished = shots.exists() and any(shots.glob("*_results.png"))
        figures["finished_before_kill"] += killed and finished

        started, said = restart(arguments.drive, folder)
        bad = unreadable_files(folder)
        lost = finished and attempts_kept(folder) < before + 1
        outcome = {"round": round_number, "slug": slug, "moment": moment, "delay": round(delay, 2),
                   "killed": killed, "finished": finished, "restarted": started,
                   "unreadable": bad, "lost": lost}
        figures["failed_restarts"] += not started
        figures["unreadable_files"] += len(bad)
        figures["lost_attempts"] += lost
        if not started or bad or lost:
            outcome["said"] = said
            failures.append(outcome)
            # Later rounds must not count the same damage again.
            for path in folder.rglob("*.damaged*"):
                path.unlink()
        if arguments.verbose:
            print(json.dumps(outcome), flush=True)

    print(json.dumps({**figures, "rounds": round_number}))
    for failure in failures:
        print(json.dumps(failure))
    if not arguments.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
