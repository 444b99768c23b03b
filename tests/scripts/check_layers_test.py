import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "scripts" / "check_layers.py"


class LayerCheck(unittest.TestCase):
    def check(self, layers, folders, cases):
        """Each case is a folder, the header that a file of it includes, and whether that passes."""
        for folder, header, allowed in cases:
            with self.subTest(folder=folder, header=header), tempfile.TemporaryDirectory() as root:
                for name in (*folders, folder):
                    Path(root, name).mkdir(parents=True, exist_ok=True)
                Path(root, "layers.txt").write_text(layers)
                Path(root, folder, "file.cpp").write_text(f'#include "{header}"\n')
                result = subprocess.run([CHECK, root], capture_output=True, text=True)
                self.assertEqual(result.returncode == 0, allowed, result.stderr)
                self.assertEqual(f"{folder}/file.cpp" in result.stderr, not allowed)

    def test_only_includes_that_point_down_pass(self):
        self.check(
            "games/*\ncore\n",
            ("games/a", "games/b", "core"),
            [
                ("games/a", "core/x.h", True),
                ("games/a", "games/a/inner/x.h", True),
                ("core", "games/a/x.h", False),
                ("games/a", "games/b/x.h", False),
                ("games/a", "games/a/../b/x.h", False),
                ("unlisted", "core/x.h", False),
            ],
        )

    def test_a_folder_reaches_a_hidden_header_only_through_another(self):
        # Games may not include the framework's own headers, only the kit's, which include them.
        self.check(
            "app\ngames/*\ngames/* ! framework/*.h\nkit\nframework\n",
            ("app", "games/a", "games/b", "kit", "framework/shown"),
            [
                ("games/a", "framework/inner.h", False),
                ("games/b", "framework/inner.h", False),
                ("games/a", "framework/shown/widget.h", True),
                ("games/a", "kit/game.h", True),
                ("kit", "framework/inner.h", True),
                ("app", "framework/inner.h", True),
            ],
        )


unittest.main()
