#!/usr/bin/env python3
"""Inline member functions defined where every caller sees them.

A member function defined `inline` outside its class must be defined in
every file that calls it. When the class's header declares it and another
header defines it, a caller that includes only the class's header compiles
but links only while some other file happens to keep an out-of-line copy:
an optimised build that inlines every copy fails to link. So an
out-of-class inline definition of a member stands in the header that
defines its class, or in a header that header includes.

  inlinedefinitions.py <root> [<folder> ...]
      checks the headers below the folders (all of <root> by default) and
      prints each misplaced definition; fails when there is one.
"""

import os
import re
import sys

HEADER_ENDINGS = (".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# `class Name ... {` or `struct Name ... {`: a class definition, not a
# declaration (`class Name;`) or a use (`class Name* p`).
CLASS_DEFINITION = re.compile(r'\b(?:class|struct)\s+(?:alignas\([^)]*\)\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{()]*)?\{')
# `inline <type> Class::member(` outside any class, the type and the name on
# one or two lines; the last qualifier before the member names the class.
INLINE_MEMBER = re.compile(
    r'^[ \t]*(?:template\s*<[^>]*>\s*)?inline\b([^;{()=]*?)\b((?:[A-Za-z_]\w*::)+)(~?[A-Za-z_]\w*|operator\s*[^\s(]+)\s*\(',
    re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def headers(root, folders):
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
            for name in files:
                if name.endswith(HEADER_ENDINGS):
                    path = os.path.join(base, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return COMMENT.sub("", f.read())


def misplaced(root, folders):
    texts = {path: read(root, path) for path in headers(root, folders)}
    defined_in = {}
    includes = {}
    for path, text in texts.items():
        for name in CLASS_DEFINITION.findall(text):
            defined_in.setdefault(name, set()).add(path)
        here = os.path.dirname(path)
        found = set()
        for target in INCLUDE.findall(text):
            # Includes are written from the repository's root, or beside the file.
            for candidate in (target, os.path.normpath(os.path.join(here, target)).replace(os.sep, "/")):
                if candidate in texts:
                    found.add(candidate)
        includes[path] = found
    faults = []
    for path, text in sorted(texts.items()):
        for match in INLINE_MEMBER.finditer(text):
            if match.group(1).count("<") != match.group(1).count(">"):
                continue  # a name inside a template's arguments, as in std::function<T()>
            owner = match.group(2).rstrip(":").split("::")[-1]
            homes = defined_in.get(owner)
            if not homes:
                continue  # a namespace, or a class this tree does not define
            if path in homes or any(path in includes[home] for home in homes):
                continue
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"{path}:{line}: {owner}::{match.group(3)} is defined inline here, but "
                          f"{', '.join(sorted(homes))} declares it without seeing this file")
    return faults


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1]
    folders = argv[2:] or ["."]
    faults = misplaced(root, folders)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
