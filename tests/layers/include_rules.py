#!/usr/bin/env python3
"""Holds every #include to the table "Who may include what" in docs/ARCHITECTURE.md.

The table has one row per layer: its name, its files (folders ending in "/", or single files),
and the layers it may include besides its own. A file belongs to the row with the longest
matching path. In src/, an include "a/b.h" names src/a/b.h; it must be a file of src/ (or a
header the build generates, listed under the table), and its row must be the including file's
own row or one it may include; library headers (<...>) listed in the second table may be
included only by the layers named there. In tools/, tests/ and bench/, which have headers of
their own, an include is held to the table when it names a file of src/. Every wrong include is
printed as "file:line: rule" and the test fails.

  include_rules.py SOURCE_DIR          check the tree
  include_rules.py --self-test         check the checker on a small table
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CODE = re.compile(r"`([^`]+)`")


def table_rows(doc, heading):
    """The rows of the first markdown table after the heading, as lists of cells."""
    lines = doc.splitlines()
    start = lines.index(heading)
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if not set("".join(cells)) <= set("-: "):
                rows.append(cells)
        elif rows and line.strip() == "":
            yield rows[1:]  # the first row is the header
            rows = []
    if rows:
        yield rows[1:]


class Rules:
    def __init__(self, doc):
        heading = "## Who may include what"
        tables = list(table_rows(doc, heading))
        self.paths = {}  # file or folder -> layer
        self.may = {}  # layer -> layers it may include
        for layer, files, may in tables[0]:
            for path in CODE.findall(files):
                self.paths[path] = layer
            self.may[layer] = {m.strip() for m in may.split(",") if m.strip() not in ("", "—")}
        self.libraries = []  # (header prefix, layers)
        for header, layers in tables[1]:
            allowed = {l.strip() for l in layers.split(",")}
            for prefix in CODE.findall(header):
                self.libraries.append((prefix, allowed))
        generated = re.search(r"Generated headers: (.*)", doc)
        self.generated = set(CODE.findall(generated.group(1))) if generated else set()
        for layer, may in self.may.items():
            for other in may:
                if other not in self.may:
                    raise ValueError(f"layer {layer} may include an unknown layer {other}")

    def layer_of(self, path):
        """The layer of a path relative to the tree ("src/game/game.h"), or None."""
        best = None
        for prefix, layer in self.paths.items():
            if path == prefix or (prefix.endswith("/") and path.startswith(prefix)):
                if best is None or len(prefix) > len(best[0]):
                    best = (prefix, layer)
        return best[1] if best else None

    def problems(self, path, line, kind, name, exists):
        """What is wrong with one include of a file; exists tells whether src/NAME is a file."""
        own = self.layer_of(path)
        if own is None:
            return [f"{path} belongs to no layer of the table"]
        if not path.startswith("src/") and (kind == "<" or not exists):
            return []  # a tool's or test's own header, or a library
        if kind == "<":
            for prefix, allowed in self.libraries:
                if name.startswith(prefix) and own not in allowed:
                    return [f"<{name}> may be included only by {', '.join(sorted(allowed))}, "
                            f"not by {own}"]
            return []
        if name in self.generated:
            return []
        if not exists:
            return [f'"{name}" is no file of src/ (include headers by their path under src/)']
        target = self.layer_of("src/" + name)
        if target is None:
            return [f'"{name}" belongs to no layer of the table']
        if target != own and target not in self.may[own]:
            allowed = ", ".join(sorted(self.may[own])) or "nothing but itself"
            return [f'{own} may not include {target} ("{name}"); {own} may include {allowed}']
        return []


def check_tree(root):
    with open(os.path.join(root, "docs/ARCHITECTURE.md"), encoding="utf-8") as f:
        rules = Rules(f.read())
    failures = []
    walked = [os.walk(os.path.join(root, top)) for top in ("src", "tools", "tests", "bench")]
    for folder, _, files in sorted(entry for walk in walked for entry in walk):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp", ".cc")):
                continue
            full = os.path.join(folder, file)
            path = os.path.relpath(full, root).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    kind, name = m.groups()
                    exists = os.path.isfile(os.path.join(root, "src", name))
                    for problem in rules.problems(path, number, kind, name, exists):
                        failures.append(f"{path}:{number}: {problem}")
    for failure in failures:
        print(failure)
    print(f"{len(failures)} wrong include(s)" if failures else "every include follows the table")
    return 1 if failures else 0


SELF_TEST_DOC = """
## Who may include what

| Layer | Files | May include |
|---|---|---|
| low | `src/low/` | — |
| high | `src/high/`, `src/also/` | low |
| entry | `src/high/main.cpp` | high, low |
| tools | `tools/` | high |

| Library headers | Layers |
|---|---|
| `SDL` | entry |

Generated headers: `version.h`.

## Next
"""


def self_test():
    rules = Rules(SELF_TEST_DOC)
    cases = [  # file, kind, include, exists, wrong?
        ("src/high/a.cpp", '"', "low/x.h", True, False),
        ("src/also/a.cpp", '"', "high/x.h", True, False),
        ("src/high/a.cpp", '"', "also/x.h", True, False),
        ("src/low/a.cpp", '"', "high/x.h", True, True),
        ("src/low/a.cpp", '"', "low/y.h", True, False),
        ("src/high/a.cpp", '"', "high/main.cpp", True, True),
        ("src/high/main.cpp", '"', "high/x.h", True, False),
        ("src/high/a.cpp", '"', "missing.h", False, True),
        ("src/high/a.cpp", '"', "version.h", False, False),
        ("src/other/a.cpp", '"', "low/x.h", True, True),
        ("src/high/a.cpp", "<", "SDL.h", True, True),
        ("src/high/main.cpp", "<", "SDL_ttf.h", True, False),
        ("src/low/a.cpp", "<", "vector", True, False),
        ("tools/t/a.cpp", '"', "high/x.h", True, False),
        ("tools/t/a.cpp", '"', "entry_side.h", False, False),
        ("tools/t/a.cpp", '"', "low/x.h", True, True),
        ("tools/t/a.cpp", "<", "SDL.h", True, False),
    ]
    wrong = 0
    for path, kind, name, exists, expected in cases:
        found = bool(rules.problems(path, 1, kind, name, exists))
        if found != expected:
            wrong += 1
            print(f"{path} including {name}: expected {'a' if expected else 'no'} problem")
    print("the checker judges every case right" if not wrong else f"{wrong} case(s) judged wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(check_tree(sys.argv[1]))
