#!/usr/bin/env python3
"""Where inline member functions are defined, on small trees made for it.

A member declared in its class's header and defined inline only in another
header fails the check, naming the file and the member; and such a tree
really fails to link once the compiler inlines the one copy it sees. The
same member defined in the class's header, or in a header the class's header
includes, passes, as do namespaces and names inside template arguments."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "buildtools", "inlinedefinitions.py")

CLASS = "#pragma once\nstruct Meter {\n    int level();\n    int peak = 3;\n};\n"
DEFINITION = '#pragma once\n#include "meter.h"\ninline int Meter::level() { return peak * 2; }\n'


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def check(root):
    done = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
    return done.returncode, done.stderr


class InlineDefinitions(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def test_trees(self):
        cases = [
            ("defined in another header", {"meter.h": CLASS, "meterlevel.h": DEFINITION}, "meterlevel.h:3: Meter::level"),
            ("a header below the class's own", {"a/meter.h": CLASS, "b/meterlevel.h": DEFINITION.replace('"meter.h"', '"a/meter.h"')},
             "b/meterlevel.h:3: Meter::level"),
            ("defined in the class's header", {"meter.h": CLASS.replace("};\n", "};\ninline int Meter::level() { return peak; }\n")}, None),
            ("in a header the class's header includes",
             {"meter.h": CLASS.replace("};\n", '};\n#include "meterlevel.h"\n'), "meterlevel.h": DEFINITION}, None),
            ("a namespace's function", {"tools.h": "#pragma once\nnamespace tools { int f(); }\n",
                                        "toolsf.h": "#pragma once\ninline int tools::f() { return 1; }\n"}, None),
            ("a template argument", {"clock.h": "#pragma once\nstruct Clock {};\n",
                                     "now.h": "#pragma once\n#include <functional>\ninline std::function<int()> now;\n"}, None),
        ]
        for name, files, fault in cases:
            with self.subTest(name):
                root = tempfile.mkdtemp(dir=self.root)
                make_tree(root, files)
                code, said = check(root)
                if fault is None:
                    self.assertEqual((code, said), (0, ""))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(fault, said)

    def test_the_misplaced_definition_fails_to_link_when_inlined(self):
        # One caller sees only the class; the other sees the definition and
        # inlines it, so no out-of-line copy is left for the first.
        make_tree(self.root, {
            "meter.h": CLASS, "meterlevel.h": DEFINITION,
            "reader.cpp": '#include "meter.h"\nint readLevel(Meter& m) { return m.level(); }\n',
            "main.cpp": '#include "meterlevel.h"\nint readLevel(Meter&);\n'
                        'int main() { Meter m; return m.level() + readLevel(m); }\n',
        })
        compiler = os.environ.get("CXX", "c++")
        built = subprocess.run([compiler, "-O2", "-std=c++20", "reader.cpp", "main.cpp", "-o", "meter"],
                               cwd=self.root, capture_output=True, text=True)
        self.assertNotEqual(built.returncode, 0)
        self.assertIn("Meter::level", built.stderr)
        self.assertEqual(check(self.root)[0], 1)


if __name__ == "__main__":
    unittest.main()
