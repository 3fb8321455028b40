#!/usr/bin/env python3
"""The include graph of the program's sources, checked against its layers.

A source file includes only headers of its own layer and of the layers below
it. The layers, bottom to top, are given by folder (the longest folder, or
file, that holds a file decides its layer). The engine is seen by the rest of the
program only through its public header folder, engine/include/.

  layers.py check <repository> [--exceptions FILE]
      prints every include that goes up a layer (file, line, both layers)
      and fails when one is not among the exceptions; an exception that no
      longer occurs fails as well, so that the list stays exact.
  layers.py stats <repository>
      prints the number of files of each top folder that include another's
      headers, and the size of the largest circle of includes.
"""

import argparse
import os
import re
import sys

# Bottom to top: (layer name, folders). A folder's sub-folders belong to it
# unless they are named themselves.
LAYERS = [
    ("engine and platform", ["engine", "platform"]),
    ("foundation", ["base"]),
    ("model", ["model"]),
    ("application", ["app", "media", "pictures", "input", "composition", "recording"]),
    ("interface kit", ["ui/kit"]),
    ("interface", ["ui", "tools"]),
    ("main window", ["ui/main"]),
    # The program's entry builds everything and installs what the layers
    # below call upward.
    ("program", ["program"]),
]

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """The index of the layer that holds a repository-relative path, or None."""
    best = None
    best_len = -1
    for index, (_, folders) in enumerate(LAYERS):
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > best_len:
                best, best_len = index, len(folder)
    return best


def sources(root):
    """Repository-relative paths of every source file in a layer."""
    found = []
    for top in sorted({f.split("/")[0] for _, folders in LAYERS for f in folders}):
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def resolve(root, source, included):
    """The repository-relative path an include names, or None for one
    outside the repository (a system or generated header)."""
    candidates = [included, os.path.join(os.path.dirname(source), included),
                  os.path.join("engine/include", included)]
    # Engine files name one another from the engine's root, which comes
    # before the repository's folders of the same names.
    if source.startswith("engine/"):
        candidates.insert(0, os.path.join("engine", included))
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def includes(root):
    """Every include of a repository header: (source, line, header)."""
    found = []
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = resolve(root, source, match.group(1))
                if header is not None and header != source:
                    found.append((source, number, header))
    return found


def faults(root):
    """Every include that breaks the layers: (source, line, header, why)."""
    found = []
    for source, number, header in includes(root):
        own, theirs = layer_of(source), layer_of(header)
        if own is None or theirs is None:
            continue
        if theirs > own:
            why = "layer '%s' includes layer '%s'" % (LAYERS[own][0], LAYERS[theirs][0])
            found.append((source, number, header, why))
        elif header.startswith("engine/") and not source.startswith("engine/") \
                and not header.startswith("engine/include/"):
            found.append((source, number, header, "the engine is seen only through engine/include/"))
    return found


def read_exceptions(path):
    """The allowed faults, as 'source -> header' lines; # starts a comment."""
    allowed = set()
    if path:
        with open(path, encoding="utf-8") as text:
            for line in text:
                line = line.split("#", 1)[0].strip()
                if line:
                    source, _, header = line.partition("->")
                    allowed.add((source.strip(), header.strip()))
    return allowed


def check(root, exceptions):
    allowed = read_exceptions(exceptions)
    seen = set()
    failed = 0
    for source, number, header, why in faults(root):
        seen.add((source, header))
        if (source, header) in allowed:
            continue
        print("%s:%d: includes %s: %s" % (source, number, header, why))
        failed += 1
    for source, header in sorted(allowed - seen):
        print("%s: the exception for %s no longer occurs; take it out of the list" % (source, header))
        failed += 1
    if failed:
        print("%d include(s) against the layers" % failed)
        return 1
    print("the includes keep to the layers (%d allowed exceptions)" % len(allowed))
    return 0


def largest_circle(edges):
    """The size of the largest strongly connected set of files."""
    index = {}
    low = {}
    on_stack = set()
    stack = []
    largest = 0
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        # Tarjan's algorithm, without recursion.
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                size = 0
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    size += 1
                    if member == node:
                        break
                largest = max(largest, size)
    return largest


def stats(root):
    pairs = {}
    edges = {}
    for source, _, header in includes(root):
        # A header and its .cpp are one unit of the graph.
        unit = os.path.splitext(source)[0]
        target = os.path.splitext(header)[0]
        if unit != target:
            edges.setdefault(unit, set()).add(target)
        a, b = source.split("/")[0], header.split("/")[0]
        if a != b:
            pairs.setdefault((a, b), set()).add(source)
    print("files of a top folder that include another's headers:")
    for (a, b), files in sorted(pairs.items()):
        print("  %-12s -> %-12s %5d" % (a, b, len(files)))
    print("largest circle of includes: %d units (a header with its source)" % largest_circle(edges))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["check", "stats"])
    parser.add_argument("root")
    parser.add_argument("--exceptions")
    arguments = parser.parse_args()
    if arguments.command == "check":
        return check(arguments.root, arguments.exceptions)
    return stats(arguments.root)


if __name__ == "__main__":
    sys.exit(main())
