#!/usr/bin/env python3
"""The layer check on small trees made for it: a deck header that includes
the main window fails, naming the file, the line and both layers; the same
tree without that include passes; an allowed exception passes only while
its include is there; the rest of the program sees the engine only through
its public headers."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "layers.py")


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def run(root, exceptions=None):
    command = [sys.executable, CHECKER, "check", root]
    if exceptions:
        command += ["--exceptions", exceptions]
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout


BASE = {
    "platform/object.h": "#pragma once\n",
    "engine/include/vorta.h": "#pragma once\n",
    "engine/deck/player.h": '#pragma once\n#include "core/mix.h"\n',
    "engine/core/mix.h": "#pragma once\n",
    "base/settings/prefs.h": '#pragma once\n#include "platform/object.h"\n',
    "model/decks/ppla.h": '#pragma once\n#include "base/settings/prefs.h"\n#include "vorta.h"\n',
    "ui/kit/sc.h": '#pragma once\n#include "model/decks/ppla.h"\n',
    "ui/main/maw.h": '#pragma once\n#include "ui/kit/sc.h"\n',
    "tools/wording/words.h": '#pragma once\n#include "ui/kit/sc.h"\n',
    "ui/main/mawwords.cpp": '#include "tools/wording/words.h"\n',
    "program/main.cpp": '#include "ui/main/maw.h"\n',
}


class LayerCheck(unittest.TestCase):
    def tree(self, extra=None):
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", root]))
        files = dict(BASE)
        files.update(extra or {})
        make_tree(root, files)
        return root

    def test_a_layered_tree_passes(self):
        status, out = run(self.tree())
        self.assertEqual(status, 0, out)

    def test_upward_includes_fail_naming_file_line_and_layers(self):
        cases = [
            ("a deck includes the main window",
             "model/decks/deckview.cpp", '#include "platform/object.h"\n#include "ui/main/maw.h"\n',
             "model/decks/deckview.cpp:2: includes ui/main/maw.h: layer 'model' includes layer 'main window'"),
            ("the foundation includes the model",
             "base/settings/sections.cpp", '#include "model/decks/ppla.h"\n',
             "base/settings/sections.cpp:1: includes model/decks/ppla.h: layer 'foundation' includes layer 'model'"),
            ("the kit includes the main window",
             "ui/kit/button.cpp", '\n\n#include "ui/main/maw.h"\n',
             "ui/kit/button.cpp:3: includes ui/main/maw.h: layer 'interface kit' includes layer 'main window'"),
            ("a tool includes the main window above it",
             "tools/wording/words.cpp", '#include "ui/main/maw.h"\n',
             "tools/wording/words.cpp:1: includes ui/main/maw.h: layer 'interface' includes layer 'main window'"),
            ("the application includes the program's entry",
             "app/lifecycle/start.cpp", '#include "program/main.cpp"\n',
             "app/lifecycle/start.cpp:1: includes program/main.cpp: layer 'application' includes layer 'program'"),
            ("the model reaches inside the engine",
             "model/bridge/amo.cpp", '#include "engine/deck/player.h"\n',
             "model/bridge/amo.cpp:1: includes engine/deck/player.h: the engine is seen only through engine/include/"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                status, out = run(self.tree({path: text}))
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_an_exception_allows_its_include_only_while_it_occurs(self):
        root = self.tree({"model/decks/deckview.cpp": '#include "ui/main/maw.h"\n'})
        exceptions = os.path.join(root, "allowed.txt")
        with open(exceptions, "w", encoding="utf-8") as out:
            out.write("# allowed for now\nmodel/decks/deckview.cpp -> ui/main/maw.h\n")
        status, out = run(root, exceptions)
        self.assertEqual(status, 0, out)
        os.remove(os.path.join(root, "model/decks/deckview.cpp"))
        status, out = run(root, exceptions)
        self.assertEqual(status, 1, out)
        self.assertIn("no longer occurs", out)


if __name__ == "__main__":
    unittest.main()
