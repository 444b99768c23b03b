#!/usr/bin/env python3
"""Fails when a file of src/ includes a header that is not on a lower line of src/layers.txt."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# The app runs the local server inside its own process.
MAIN = Path("app/main.cpp")


def read_layers(source):
    """Maps each folder to its height: 0 for the lowest line."""
    lines = (source / "layers.txt").read_text().splitlines()
    rows = [line.split() for line in lines if line.strip() and not line.startswith("#")]
    return {
        folder.relative_to(source): height
        for height, patterns in enumerate(reversed(rows))
        for pattern in patterns
        for folder in source.glob(pattern)
        if folder.is_dir()
    }


def layer_of(path, layers):
    return next((folder for folder in path.parents if folder in layers), None)


def problems_in(source, path, layers):
    own = layer_of(path, layers)
    if own is None:
        yield f"src/{path}: its folder is not in src/layers.txt"
        return
    for number, line in enumerate((source / path).read_text().splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        header = Path(match[1])
        if path == MAIN and header.parts[0] == "tools":
            continue
        other = None if ".." in header.parts else layer_of(header, layers)
        if other is None:
            yield f'src/{path}:{number}: "{header}" is not a path from src/ into a layer'
        elif other != own and layers[other] >= layers[own]:
            yield f"src/{path}:{number}: {own} may not include {other}"


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src"
    layers = read_layers(source)
    files = sorted(p.relative_to(source) for p in source.rglob("*") if p.suffix in (".h", ".cpp"))
    problems = [problem for path in files for problem in problems_in(source, path, layers)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
