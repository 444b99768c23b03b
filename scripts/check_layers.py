#!/usr/bin/env python3
"""Fails when a file of src/ includes a header that is not on a lower line of src/layers.txt, or one
that a line of the form "FOLDERS ! HEADERS" keeps from its folder."""

import re
import sys
from fnmatch import fnmatchcase
from pathlib import Path, PurePath

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# The app runs the local server inside its own process.
MAIN = Path("app/main.cpp")


def read_lines(source):
    lines = (source / "layers.txt").read_text().splitlines()
    return [line.split() for line in lines if line.strip() and not line.startswith("#")]


def read_layers(source):
    """Maps each folder to its height: 0 for the lowest line."""
    rows = [row for row in read_lines(source) if "!" not in row]
    return {
        folder.relative_to(source): height
        for height, patterns in enumerate(reversed(rows))
        for pattern in patterns
        for folder in source.glob(pattern)
        if folder.is_dir()
    }


def read_hidden(source):
    """Maps each folder to the patterns of the headers that it may not include."""
    hidden = {}
    for row in read_lines(source):
        if "!" not in row:
            continue
        split = row.index("!")
        for pattern in row[:split]:
            for folder in source.glob(pattern):
                hidden.setdefault(folder.relative_to(source), []).extend(row[split + 1 :])
    return hidden


def matches(header, pattern):
    """A "*" stands for a part of one name, so "a/*.h" holds no header of a folder below a/."""
    parts, wanted = PurePath(header).parts, PurePath(pattern).parts
    return len(parts) == len(wanted) and all(map(fnmatchcase, parts, wanted))


def layer_of(path, layers):
    return next((folder for folder in path.parents if folder in layers), None)


def problems_in(source, path, layers, hidden):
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
        elif any(matches(header, pattern) for pattern in hidden.get(own, [])):
            yield f'src/{path}:{number}: {own} may not include "{header}"'


def main():
    source = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src"
    layers, hidden = read_layers(source), read_hidden(source)
    files = sorted(p.relative_to(source) for p in source.rglob("*") if p.suffix in (".h", ".cpp"))
    problems = [problem for path in files for problem in problems_in(source, path, layers, hidden)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
