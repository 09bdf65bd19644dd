#!/usr/bin/env python3
"""The house check held to itself: a small tree of sources that keeps every
rule, then, for each rule, the same tree with one fault that must fail that
rule and no other. A loose pattern (an include written "# include", a name
only in a comment, a function in a header) shows here as a fixture that
passes.

    house_check_test.py

Exit status 0: every fixture failed its rule, and the clean tree passed.
The complexity rule's fixture needs clang-tidy and a C++ compiler's
headers; without clang-tidy it says so and counts as the check does,
skipped."""
import contextlib
import importlib.util
import io
import json
import os
import shutil
import sys
import tempfile

TOOLS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools")

MAP = """# The sources

| file | what it holds |
|---|---|
| `main.cpp` | the run |
| `alpha.*` | one module |
| `beta.h` | another |

## Where a change goes

- **A thing**: `alpha` in `src/alpha.cpp`.
"""

CLEAN = {
    "README.md": MAP,
    "main.cpp": '#include "alpha.h"\n\nint main()\n{\n    return alpha();\n}\n',
    "alpha.h": '#pragma once\n#include "beta.h"\n\nint alpha();\n',
    "alpha.cpp": '#include "alpha.h"\n\nint alpha()\n{\n    return beta;\n}\n',
    "beta.h": "#pragma once\n\ninline constexpr int beta = 0;\n",
}

# An inline function of a header whose cognitive complexity is far above
# 23: ifs nested six deep, in a loop.
COMPLEX = "".join(f"{'    ' * k}if (x > {k}) {{\n" for k in range(1, 8)) + "".join(
    f"{'    ' * k}}}\n" for k in range(7, 0, -1))
COMPLEX_HEADER = ("#pragma once\n\ninline constexpr int beta = 0;\n\ninline int gamma(int x)\n{\n"
                  "    for (int k = 0; k < x; ++k) {\n" + COMPLEX + "    }\n    return x;\n}\n")

# Each rule's fault, as the files it changes.
FAULTS = {
    1: {"beta.h": '#pragma once\n# include "alpha.h"\n\ninline constexpr int beta = 0;\n'},
    2: {"gamma.cpp": "int gamma;\n"},
    3: {"alpha.cpp": '#include "alpha.h"\n\n// alpha, once a function here\nint other()\n{\n    return beta;\n}\n',
        "alpha.h": '#pragma once\n#include "beta.h"\n\nint other(); // alpha\n',
        "main.cpp": '#include "alpha.h"\n\nint main()\n{\n    return other();\n}\n'},
    4: {"alpha.cpp": '#include "alpha.h"\n\n#  if defined(_WIN32)\n#endif\nint alpha()\n{\n    return beta;\n}\n'},
    5: {"beta.h": COMPLEX_HEADER},
}


def load():
    found = importlib.util.spec_from_file_location("house_check", os.path.join(TOOLS, "house_check.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def lines(files, names):
    return sum(files[n].count("\n") for n in names if n in files)


def run(files, folders=(), budgets=None):
    """The rules the house check fails on the tree `files`, with budgets
    that fit it exactly unless `budgets` changes them."""
    check = load()
    root = tempfile.mkdtemp()
    try:
        src = os.path.join(root, "src")
        os.mkdir(src)
        for name, text in files.items():
            with open(os.path.join(src, name), "w", encoding="utf-8") as f:
                f.write(text)
        concerns = [("the run", ["main.cpp"]), ("the rest", ["alpha.*", "beta.h", "gamma.*"]),
                    ("map and resources", ["README.md"])]
        check.ROOT, check.SRC = root, src
        check.CONCERNS = [(name, patterns, lines(files, [n for n in files if check.matches(n, patterns)]))
                          for name, patterns in concerns]
        check.TOTAL = sum(budget for _, _, budget in check.CONCERNS)
        if budgets:
            check.CONCERNS = [(n, p, budgets.get(n, b)) for n, p, b in check.CONCERNS]
        check.failures.clear()
        folders = [f(root) for f in folders]
        sys.argv = ["house_check.py", *folders]
        with contextlib.redirect_stdout(io.StringIO()) as said:
            try:
                check.main()
            except SystemExit:
                pass
        return {rule for rule, _ in check.failures}, said.getvalue()
    finally:
        shutil.rmtree(root)


def compile_database(root):
    """A build folder whose compile_commands.json compiles src/alpha.cpp."""
    build = os.path.join(root, "build")
    os.mkdir(build)
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump([{"directory": build, "file": os.path.join(root, "src", "alpha.cpp"),
                    "command": f"c++ -std=c++20 -c {os.path.join(root, 'src', 'alpha.cpp')}"}], f)
    return build


def main():
    problems = []
    rules, said = run(CLEAN)
    if rules:
        problems.append(f"the clean tree fails rules {sorted(rules)}:\n{said}")
    for rule, change in FAULTS.items():
        folders = ()
        if rule == 5:
            if not shutil.which("clang-tidy"):
                print("skipped (5): clang-tidy is not installed")
                continue
            folders = (compile_database,)
        rules, said = run({**CLEAN, **change}, folders)
        if rules != {rule}:
            problems.append(f"rule {rule}'s fixture fails {sorted(rules) or 'nothing'}:\n{said}")
    # a budget over and one that stands too far above its concern
    for name, budget, why in (("the rest", 1, "over"), ("the run", 100, "too far above")):
        rules, said = run(CLEAN, budgets={name: budget})
        if rules != {6}:
            problems.append(f"a budget {why} its concern fails {sorted(rules) or 'nothing'}:\n{said}")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print(f"PASS: the clean tree passes, and each of {len(FAULTS) + 2} faults fails its rule alone")


if __name__ == "__main__":
    main()
