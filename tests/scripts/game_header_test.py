import re
import unittest
from pathlib import Path

SOURCE = Path(__file__).parents[2] / "src"
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
# What a game calls of the framework. Any other header of it that the game header came to include
# would rebuild every game when the framework's workings change.
SHOWN = {
    "activities.h",
    "challenge.h",
    "challenge_session.h",
    "congratulations.h",
    "level.h",
    "level_bar_challenge.h",
    "level_track.h",
    "ui_companion_message.h",
}


def included(header, seen):
    for line in (SOURCE / header).read_text().splitlines():
        match = INCLUDE.match(line)
        if match and match[1] not in seen and (SOURCE / match[1]).exists():
            seen.add(match[1])
            included(match[1], seen)
    return seen


class GameHeader(unittest.TestCase):
    def test_it_keeps_the_framework_behind_it(self):
        framework = Path("challenges/framework")
        reached = {
            Path(header).name
            for header in included("challenges/kit/game.h", set())
            if Path(header).parent == framework
        }
        self.assertEqual(reached - SHOWN, set())


unittest.main()
