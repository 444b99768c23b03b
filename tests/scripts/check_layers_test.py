import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "scripts" / "check_layers.py"


class LayerCheck(unittest.TestCase):
    def test_only_includes_that_point_down_pass(self):
        cases = [
            ("games/a", "core/x.h", True),
            ("games/a", "games/a/inner/x.h", True),
            ("core", "games/a/x.h", False),
            ("games/a", "games/b/x.h", False),
            ("games/a", "games/a/../b/x.h", False),
            ("unlisted", "core/x.h", False),
        ]
        for folder, header, allowed in cases:
            with self.subTest(folder=folder, header=header), tempfile.TemporaryDirectory() as root:
                for name in ("games/a", "games/b", "core", folder):
                    Path(root, name).mkdir(parents=True, exist_ok=True)
                Path(root, "layers.txt").write_text("games/*\ncore\n")
                Path(root, folder, "file.cpp").write_text(f'#include "{header}"\n')
                result = subprocess.run([CHECK, root], capture_output=True, text=True)
                self.assertEqual(result.returncode == 0, allowed, result.stderr)
                self.assertEqual(f"{folder}/file.cpp" in result.stderr, not allowed)

    def test_a_folder_reaches_a_hidden_header_only_through_another(self):
        # Games may not include the framework's own headers, only the kit's, which include them.
        cases = [
            ("games/a", "framework/inner.h", False),
            ("games/b", "framework/inner.h", False),
            ("games/a", "framework/shown/widget.h", True),
            ("games/a", "kit/game.h", True),
            ("kit", "framework/inner.h", True),
            ("app", "framework/inner.h", True),
        ]
        for folder, header, allowed in cases:
            with self.subTest(folder=folder, header=header), tempfile.TemporaryDirectory() as root:
                for name in ("app", "games/a", "games/b", "kit", "framework/shown"):
                    Path(root, name).mkdir(parents=True, exist_ok=True)
                Path(root, "layers.txt").write_text(
                    "app\ngames/*\ngames/* ! framework/*.h\nkit\nframework\n"
                )
                Path(root, folder, "file.cpp").write_text(f'#include "{header}"\n')
                result = subprocess.run([CHECK, root], capture_output=True, text=True)
                self.assertEqual(result.returncode == 0, allowed, result.stderr)
                self.assertEqual(f"{folder}/file.cpp" in result.stderr, not allowed)


unittest.main()
