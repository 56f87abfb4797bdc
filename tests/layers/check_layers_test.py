#!/usr/bin/env python3
"""scripts/check-layers on a small tree: each kind of bad include is reported, the good ones are not."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent.parent
CHECK = REPO / "scripts" / "check-layers"

ROOMS = """
| rank | room | what it is for |
|---|---|---|
| 1 | `core` | x |
| 2 | `shop` | x |
| 2 | `gallery` | x |
| 3 | `setup` | x |

| file | includes | why |
|---|---|---|
| `game/core/Flow.cpp` | `game/shop/Shop.h` | the hub opens the shop |
"""

# file -> its include lines, and the reports it must give ("" for none).
CASES = [
    ("game/core/Flow.cpp", '#include "game/shop/Shop.h"', ""),  # allowed cross-call
    ("game/shop/Shop.cpp", '#include "game/core/Flow.h"', ""),  # downwards
    ("game/core/Level.cpp", '#include "game/shop/Shop.h"', "game/shop is above it"),
    ("game/core/Angle.cpp", "#include <game/setup/Setup.h>", "game/setup is above it"),
    ("game/shop/Side.cpp", '#include "game/gallery/Photo.h"', "game/gallery is beside it"),
    ("game/attic/Lost.cpp", '#include "game/core/Flow.h"', "is in no room"),
    ("game/shop/Up.cpp", '#include "../core/Flow.h"', "climbs folders"),
    ("tests/game/ShopTest.cpp", '#include "../core/Fixture.h"', "climbs folders"),
    ("engine/core/Low.cpp", "#include <engine/render/Mesh.h>", "is above it"),
    ("engine/render/Mesh.cpp", '#include "engine/core/Low.h"', ""),
]


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "engine").mkdir()
        shutil.copy(REPO / "engine" / "README.md", self.root / "engine" / "README.md")
        (self.root / "game").mkdir()
        (self.root / "game" / "README.md").write_text(ROOMS)

    def write(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + "\n")

    def run_check(self):
        done = subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()

    def test_reports_each_bad_include_and_only_those(self):
        for rel, include, _ in CASES:
            self.write(rel, include)
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        for rel, _, report in CASES:
            with self.subTest(rel):
                found = [line for line in lines if line.startswith(f"{rel}:1:")]
                if report:
                    self.assertEqual(len(found), 1, lines)
                    self.assertIn(report, found[0])
                else:
                    self.assertEqual(found, [])

    def test_an_allowed_cross_call_no_longer_made_is_reported(self):
        self.write("game/core/Flow.cpp", '#include "game/core/Level.h"')
        code, lines = self.run_check()
        self.assertEqual(code, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("game/core/Flow.cpp -> game/shop/Shop.h is no longer made", lines[0])


if __name__ == "__main__":
    unittest.main()
