#!/usr/bin/env python3
"""The layering check on small trees: it passes a tree whose includes all point down and names
every include that points up, sideways or into a folder without a place."""
import os
import subprocess
import sys
import tempfile
import unittest

import check_layers

HERE = os.path.dirname(os.path.abspath(__file__))

# A clean tree: each folder includes its own files and those below it, in the ways the game does.
CLEAN = {
    "engine/include/eng/Engine.h": "#pragma once\n#include <vector>\n",
    "engine/src/Node.cpp": '#include "eng/Engine.h"\n#include "backend/Backend.h"\n',
    "engine/src/backend/Backend.h": "#pragma once\n",
    "Classes/tiles/Sparrow.h": '#include "eng/Engine.h"\n',
    "Classes/tiles/Player.cpp": '#include "tiles/Sparrow.h"\n#include "Sparrow.h"\n',
    "Classes/ai/AI.cpp": '#include "tiles/Sparrow.h"\n',
    "Classes/scoring/CNPlayer.cpp": '#include "ai/AI.h"\n#include "tiles/Player.h"\n',
    "Classes/table/Desk.cpp": '#include "scoring/CNPlayer.h"\n#  include <SDL_not_this_check.h>\n',
    "Classes/shell/App.cpp": '#include "table/Desk.h"\n',
    "Classes/regional/PlayerChangsha.cpp": '#include "table/Desk.h"\n#include "ai/AI.h"\n',
    "Classes/testing/TestScene.cpp": '#include "shell/App.h"\n#include "regional/X.h"\n',
    "desktop/main.cpp": '#include "testing/TestScene.h"\n#include "shell/App.h"\n',
}


class LayersCheck(unittest.TestCase):
    def tree(self, extra):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for name, text in {**CLEAN, **extra}.items():
            path = os.path.join(folder.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return folder.name

    def test_a_tree_whose_includes_point_down_passes(self):
        self.assertEqual(check_layers.violations(self.tree({})), [])

    def test_each_upward_include_is_named_with_its_file_and_line(self):
        cases = [
            ("a tile reaching the table", "Classes/tiles/Sparrow.cpp", '#include "eng/Engine.h"\n#include "table/Desk.h"\n',
             "Classes/tiles/Sparrow.cpp:2:"),
            ("the brain reaching the regional rules", "Classes/ai/AI.h", '#include "regional/RegionalHand.h"\n',
             "Classes/ai/AI.h:1:"),
            ("the scoring reaching the application", "Classes/scoring/Fan.cpp", '#include "shell/App.h"\n',
             "Classes/scoring/Fan.cpp:1:"),
            ("the table reaching the shell", "Classes/table/Panel.h", '#pragma once\n#include "shell/App.h"\n',
             "Classes/table/Panel.h:2:"),
            ("the shell reaching the test entries", "Classes/shell/Start.cpp", '#include "testing/TestScene.h"\n',
             "Classes/shell/Start.cpp:1:"),
            ("the shell and the regional rules side by side", "Classes/shell/Help.cpp", '#include "regional/X.h"\n',
             "Classes/shell/Help.cpp:1:"),
            ("the regional rules and the shell side by side", "Classes/regional/HB.cpp", '#include "shell/App.h"\n',
             "Classes/regional/HB.cpp:1:"),
            ("the engine reaching a tile", "engine/src/Sprite.cpp", '#include "tiles/Sparrow.h"\n',
             "engine/src/Sprite.cpp:1:"),
            ("a relative path up and over", "Classes/tiles/Fan.cpp", '#include "../scoring/CNPlayer.cpp"\n',
             "Classes/tiles/Fan.cpp:1:"),
            ("angle brackets", "Classes/ai/CNAI.cpp", "#include <table/Desk.h>\n", "Classes/ai/CNAI.cpp:1:"),
            ("a folder without a place", "Classes/widgets/Button.cpp", '#include "tiles/Sparrow.h"\n',
             "Classes/widgets/Button.cpp:1:"),
        ]
        for what, name, text, expected in cases:
            with self.subTest(what):
                found = check_layers.violations(self.tree({name: text}))
                self.assertTrue(found, "nothing found")
                self.assertTrue(any(line.startswith(expected) for line in found), found)
        with self.subTest("an include from a folder without a place"):
            found = check_layers.violations(self.tree({"Classes/widgets/Button.h": "#pragma once\n",
                                                       "Classes/table/Bar.cpp": '#include "widgets/Button.h"\n'}))
            self.assertIn("Classes/table/Bar.cpp:1: includes widgets/Button.h: Classes/widgets/ has no place in the layers",
                          found)

    def test_the_command_fails_on_a_violation_and_passes_a_clean_tree(self):
        script = os.path.join(HERE, "check_layers.py")
        bad = subprocess.run([sys.executable, script, self.tree({"Classes/tiles/X.cpp": '#include "ai/AI.h"\n'})],
                             capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertIn("Classes/tiles/X.cpp:1: tiles includes ai/AI.h", bad.stdout)
        good = subprocess.run([sys.executable, script, self.tree({})], capture_output=True, text=True)
        self.assertEqual(good.returncode, 0, good.stdout)


if __name__ == "__main__":
    unittest.main()
