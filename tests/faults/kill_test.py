#!/usr/bin/env python3
"""Kills brinko-drive at random moments of play, closing and sync, and checks every restart.

Each round plays one activity on the same data folder and sends SIGKILL after a random delay
(seeded), somewhere between the start, the game, its results, the upload and the exit. Then the
app is started again on that folder, and the round counts as failed unless:

- it reaches the main scene, with no error logged;
- every stored JSON file reads, nothing was set aside as unreadable, and the server's database
  passes its integrity check;
- once the restart has sent what was queued, each of the attempts, the coins, the play time and the
  child's progress counts what was played: an attempt whose results were on the screen is on the
  server once, never twice; the coins grew by what the play won or not at all, and by exactly
  that once its results showed; the play time and the progress never shrank, and the play time
  grew by no more than the two runs lasted.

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


def read_json(path, fallback):
    try:
        return json.loads(read_text(path))
    except (OSError, ValueError, UnicodeDecodeError):
        return fallback


def held(folder):
    """What the server and the app hold of the one child, queued or sent: attempts, coins and
    seconds of play, with what is still queued for each, and the seconds of progress."""
    queue = read_json(folder / "user_logs.json", {})
    times = read_json(folder / "user_timer_tracker.json", {}).get("childrenTimes", [])
    with sqlite3.connect(folder / "server" / "brinko.sqlite") as connection:
        child, coins, seconds = connection.execute(
            "SELECT id, coins, total_time FROM children ORDER BY id LIMIT 1").fetchone()
        attempts = connection.execute("SELECT count(*) FROM attempts").fetchone()[0]
    queued = {"attempts": len(queue.get("challengesPlayedLogs", [])),
              "coins": sum(entry["coins"] for entry in queue.get("coinsLogs", [])),
              "seconds": sum(track["time"] for track in times)}
    progress = sum(read_json(path, {}).get("timePlayed", 0)
                   for path in (folder / str(child)).glob("*_data_*.json"))
    return {"attempts": attempts + queued["attempts"], "coins": coins + queued["coins"],
            "seconds": seconds + queued["seconds"], "progress": progress, "queued": queued}


def play(drive, folder, slug, seed, shots):
    return subprocess.Popen(
        [drive, "play", slug, "--data-dir", folder, "--seed", str(seed), "--shots", shots],
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        start_new_session=True,
    )


RESTART_WAIT = 20


def restart(drive, folder):
    """Whether the app comes back to the main scene cleanly and sends what was queued, and what it
    said if not."""
    run = subprocess.run(
        [drive, "script", "-", "--data-dir", folder],
        input=f"until Main\nwait {RESTART_WAIT}\nscene\n",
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
    won = {}
    game_seconds = {}
    for slug in arguments.slugs:
        for _ in range(2):
            had = held(folder)["coins"] if (folder / "server").exists() else None
            shutil.rmtree(shots, ignore_errors=True)
            began = time.monotonic()
            shown = None
            game = play(arguments.drive, folder, slug, 0, shots)
            while game.poll() is None:
                if shown is None and any(shots.glob("*_results.png")):
                    shown = time.monotonic() - began
                time.sleep(0.02)
            if game.returncode != 0:
                sys.exit(f"{slug} does not play to its end without a kill: "
                         + game.stderr.read().decode(errors="replace")[-400:])
            report = json.loads(game.stdout.read().splitlines()[-1])
            game_seconds[slug] = max(game_seconds.get(slug, 0), report["game_seconds"])
            if had is not None:
                won[slug] = held(folder)["coins"] - had
            lengths[slug] = time.monotonic() - began
            results_at[slug] = shown or lengths[slug]

    figures = {"kills": 0, "finished_before_kill": 0, "failed_restarts": 0,
               "unreadable_files": 0, "ended_before_kill": 0, "not_drained": 0,
               **{f"{what}_{how}": 0 for what in ("attempts", "coins", "seconds", "progress")
                  for how in ("lost", "twice")}}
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
        before = held(folder)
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
        after = held(folder)
        finished = finished or not killed
        # What one play adds: an attempt and its coins once its results show, and seconds of play
        # and of progress while it lasts, the restart's too.
        seconds = game_seconds[slug] + RESTART_WAIT + 30
        gained = {what: after[what] - before[what] for what in ("attempts", "coins", "seconds",
                                                                "progress")}
        faults = {
            "attempts_lost": gained["attempts"] < finished,
            "attempts_twice": gained["attempts"] > 1,
            "coins_lost": gained["coins"] < (won[slug] if finished else 0),
            "coins_twice": gained["coins"] not in (0, won[slug]),
            "seconds_lost": gained["seconds"] < 0,
            "seconds_twice": gained["seconds"] > seconds,
            "progress_lost": gained["progress"] < 0,
            "progress_twice": gained["progress"] > seconds,
        }
        drained = started and not after["queued"]["attempts"] and not after["queued"]["coins"]
        outcome = {"round": round_number, "slug": slug, "moment": moment, "delay": round(delay, 2),
                   "killed": killed, "finished": finished, "restarted": started,
                   "unreadable": bad, "gained": gained, "drained": drained,
                   "faults": [name for name, fault in faults.items() if fault]}
        figures["failed_restarts"] += not started
        figures["unreadable_files"] += len(bad)
        figures["not_drained"] += not drained
        for name, fault in faults.items():
            figures[name] += fault
        if not started or bad or not drained or outcome["faults"]:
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
