#!/usr/bin/env python3
"""How many of the project's headers the games' files pull in, and what touching a header rebuilds.

Reads ninja's dependency log of a build that has compiled the games, so build them first:

    scripts/header_counts.py [--build build/release] [--touch src/challenges/framework/challenge.h ...]

It prints the median and the largest count of project headers (those under src/) over the objects
of src/games/, the largest few by name, and for each header given with --touch the number of
objects that include it, directly or not, and how many of them are games'.
"""

import argparse
import os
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--touch", action="append", help="a header to count the rebuilds of")
    parser.add_argument("--top", type=int, default=5, help="how many of the largest to name")
    args = parser.parse_args()

    deps = read_deps(args.build)
    games = {o: d for o, d in deps.items() if o.startswith("src/games/")}
    if not games:
        sys.exit("no game objects in the dependency log: build the games first")
    counts = {o: sum(1 for p in d if p.endswith(".h")) for o, d in games.items()}
    ordered = sorted(counts.items(), key=lambda item: -item[1])
    print(f"game objects: {len(games)}")
    print(f"project headers a game object: median {statistics.median(counts.values()):g}, "
          f"largest {ordered[0][1]}")
    for obj, count in ordered[:args.top]:
        print(f"  {count:4d}  {obj.split('.dir/', 1)[-1].removesuffix('.o')}")
    for header in args.touch or DEFAULT_TOUCHED:
        users = [o for o, d in deps.items() if header in d]
        print(f"touching {header}: {len(users)} objects, "
              f"{sum(1 for o in users if o in games)} of them games")


if __name__ == "__main__":
    main()
