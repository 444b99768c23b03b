#!/usr/bin/env python3
"""How many of the project's headers the games' files pull in, and what touching a header rebuilds.

Reads ninja's dependency log of a build that has compiled the games, so build them first:

    scripts/header_counts.py [--build build/release] [--touch src/challenges/framework/challenge.h ...]

It prints the median, the largest and the mean count of project headers (those under src/) over
the objects of src/games/, the largest few by name, and for each header given with --touch the
number of objects that include it, directly or not, and how many of them are games'.

With --via it also lists, over the game objects near the median, the headers that they pull in
without including them themselves, each with the headers that bring it in: where a chain may be cut.
"""

import argparse
import collections
import os
import re
import statistics
import subprocess
import sys

DEFAULT_TOUCHED = [
    "src/challenges/framework/challenge.h",
    "src/challenges/framework/challenge_controller.h",
    "src/challenges/framework/framework.h",
    "src/challenges/framework/answers.h",
]


def read_deps(build):
    """Maps each object to the project files that it depends on, as paths from the root."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                         text=True).stdout
    root = os.path.realpath(os.path.join(build, "..", ".."))
    deps, current = {}, None
    for line in out.splitlines():
        if not line:
            continue
        if not line.startswith(" "):
            current = line.split(":", 1)[0]
            deps[current] = set()
            continue
        path = os.path.normpath(os.path.join(build, line.strip()))
        relative = os.path.relpath(os.path.realpath(path), root)
        if relative.startswith("src/"):
            deps[current].add(relative)
    return deps


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def includes(path):
    """The project files that a file includes itself, as paths from the root."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return set()
    found = set()
    for name in INCLUDE.findall(text):
        for candidate in (os.path.join("src", name), os.path.join(os.path.dirname(path), name)):
            if os.path.exists(candidate):
                found.add(os.path.normpath(candidate))
                break
    return found


def print_via(deps, games, counts, spread, top):
    """The headers that the games near the median pull in through others, and through which."""
    median = statistics.median(counts.values())
    near = [o for o, c in counts.items() if abs(c - median) <= spread]
    pulled, through = collections.Counter(), collections.defaultdict(collections.Counter)
    for obj in near:
        headers = {p for p in games[obj] if p.endswith(".h")}
        own = [p for p in games[obj] if p.startswith("src/games/")]
        named = set().union(*(includes(p) for p in own))
        for header in headers - named - set(own):
            pulled[header] += 1
            parents = sorted(p.removeprefix("src/") for p in headers
                             if header in includes(p) and p not in own)
            through[header][", ".join(parents)] += 1
    print(f"game objects within {spread} of the median: {len(near)}; headers they do not include "
          "themselves, and what brings them in:")
    for header, count in pulled.most_common(top):
        ways = "; ".join(f"{w} ({n})" for w, n in through[header].most_common(3))
        print(f"  {count:4d}  {header}  <- {ways}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--touch", action="append", help="a header to count the rebuilds of")
    parser.add_argument("--top", type=int, default=5, help="how many of the largest to name")
    parser.add_argument("--via", type=int, metavar="SPREAD",
                        help="list the chains of the games within SPREAD headers of the median")
    args = parser.parse_args()

    deps = read_deps(args.build)
    games = {o: d for o, d in deps.items() if o.startswith("src/games/")}
    if not games:
        sys.exit("no game objects in the dependency log: build the games first")
    counts = {o: sum(1 for p in d if p.endswith(".h")) for o, d in games.items()}
    ordered = sorted(counts.items(), key=lambda item: -item[1])
    print(f"game objects: {len(games)}")
    print(f"project headers a game object: median {statistics.median(counts.values()):g}, "
          f"largest {ordered[0][1]}, mean {statistics.mean(counts.values()):.0f}")
    for obj, count in ordered[:args.top]:
        print(f"  {count:4d}  {obj.split('.dir/', 1)[-1].removesuffix('.o')}")
    for header in args.touch or DEFAULT_TOUCHED:
        users = [o for o, d in deps.items() if header in d]
        print(f"touching {header}: {len(users)} objects, "
              f"{sum(1 for o in users if o in games)} of them games")
    if args.via is not None:
        print_via(deps, games, counts, args.via, max(args.top, 30))


if __name__ == "__main__":
    main()
