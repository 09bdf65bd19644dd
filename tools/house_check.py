#!/usr/bin/env python3
"""The house rules of src/, checked, each failure said with its rule:

1. no include cycle between the modules of src/ (a module is a header and
   the sources that define what it declares: platform.h with
   platform_posix.cpp and platform_windows.cpp);
2. every file of src/ is named in the map, src/README.md;
3. every `NAME` in `FILE` of the map's recipes is there: FILE exists and
   holds NAME outside its comments;
4. no #if on the system outside the platform files;
5. no function of src/, in its sources or its headers, over cognitive
   complexity 23, by clang-tidy, in each build folder given whose
   compile_commands.json is there (configure with
   -DCMAKE_EXPORT_COMPILE_COMMANDS=ON), where clang-tidy is installed;
6. the lines of src/ by concern within the budgets below, printed, with
   the size of the messages against that of the work itself; and no
   budget more than ten lines above what its concern takes.

    house_check.py [BUILD_FOLDER...]

The budgets are a limit, set for a release: a cut lowers them, and one is
raised only in a commit of its own that names what needs it.
tests/house_check_test.py holds each rule to a fixture that breaks it.
"""
import fnmatch
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")

# What each file of src/ is for, by name, and the most lines each concern
# may take: what it takes now, to the next ten, and no more.
CONCERNS = [
    ("the run", ["main.cpp", "errors.h"], 380),
    ("command line and help", ["command_line.*", "help.*"], 490),
    ("input", ["input_source.*", "input_text.*", "integer_reader.*", "file_list.*", "parallel_reader.*", "small_files.*",
               "job_threads.h"], 1690),
    ("classification", ["number_tests.*", "miller_rabin.h", "prime_bases.h", "digit_squares.h"], 675),
    ("output", ["run_output.*", "progress_line.*", "standard_streams.*"], 600),
    ("messages and languages", ["messages.*", "quoting.*", "unicode_tables.h", "utf8.*", "name_hint.*",
                                "translation*"], 1310),
    ("platform", ["platform*"], 620),
    ("map and resources", ["README.md", "*.in"], 150),
]
TOTAL = 5880
# What the messages are measured against: the work itself.
WORK = ("classification", "output")
COMPLEXITY = 23
# How far above what a concern takes its budget may stand.
SLACK = 10

PLATFORM_FILES = ["platform.h", "platform_*.cpp"]
SYSTEM_MACROS = r"\b(_WIN32|_WIN64|WIN32|__MINGW32__|__MINGW64__|__MINGW_PRINTF_FORMAT|__CYGWIN__|_MSC_VER|" \
                r"__linux__|__unix__|__APPLE__|__FreeBSD__)\b"

failures = []


def fail(rule, text):
    failures.append((rule, text))
    print(f"FAIL ({rule}): {text}")


def sources():
    return sorted(f for f in os.listdir(SRC) if os.path.isfile(os.path.join(SRC, f)))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def matches(name, patterns):
    return any(fnmatch.fnmatch(name, p) for p in patterns)


def module(name, headers):
    """The header whose declarations the file `name` defines."""
    stem = os.path.splitext(name)[0]
    while stem:
        if stem + ".h" in headers:
            return stem + ".h"
        stem = stem.rpartition("_")[0]
    return name


def include_cycles(files):
    headers = {f for f in files if f.endswith(".h")}
    graph = {}
    for f in files:
        if f.endswith((".h", ".cpp")):
            for included in re.findall(r'^\s*#\s*include\s*"([^"]+)"', read(os.path.join(SRC, f)), re.M):
                if included in headers and module(included, headers) != module(f, headers):
                    graph.setdefault(module(f, headers), set()).add(module(included, headers))
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                fail(1, "an include cycle: " + " -> ".join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])


def map_names(text):
    """The file names of the map's table, its rows' first column."""
    names = []
    for line in text.splitlines():
        if line.startswith("| `"):
            names += re.findall(r"`([^`]+)`", line.split("|")[1])
    return names


def check_map(files, text):
    names = map_names(text) + ["README.md"]  # the map itself
    for f in files:
        if not any(fnmatch.fnmatch(f, n) for n in names):
            fail(2, f"src/{f} is not in the map, src/README.md")
    recipes = text.split("## Where a change goes", 1)
    if len(recipes) < 2:
        fail(3, "the map has no recipes (## Where a change goes)")
        return 0
    checked = 0
    places = r"((?:`[^`\s]+`(?:, | or | and ))*`[^`\s]+`) in `([^`\s]+[./][^`\s]*)`"
    for names_text, path in re.findall(places, re.sub(r"\s+", " ", recipes[1])):
        target = os.path.join(ROOT, path)
        if not os.path.isfile(target):
            fail(3, f"the map's recipes name {path}, which is not there")
            continue
        held = without_comments(path, read(target))
        for name in re.findall(r"`([^`]+)`", names_text):
            checked += 1
            if not re.search(r"(?<![\w:])" + re.escape(name) + r"(?!\w)", held):
                fail(3, f"the map's recipes name {name} in {path}, which lacks it")
    return checked


def without_comments(path, text):
    """The text of the file `path` with its comments blanked: C++'s // and
    /* */, and its literals, whose text names nothing; a line of a shell,
    Python or CMake file whose first word is #; and roff's .\" lines."""
    if path.endswith((".cpp", ".h")):
        literal_or_comment = r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/'
        return re.sub(literal_or_comment, " ", text, flags=re.S)
    if path.endswith((".sh", ".py", ".cmake", ".txt")) or os.path.basename(path) == "CMakeLists.txt":
        return re.sub(r"^\s*#.*$", "", text, flags=re.M)
    if path.endswith(".in"):
        return re.sub(r'^\.\\".*$', "", text, flags=re.M)
    return text


def check_system_ifs(files):
    for f in files:
        if matches(f, PLATFORM_FILES):
            continue
        for number, line in enumerate(read(os.path.join(SRC, f)).splitlines(), 1):
            if re.match(r"\s*#\s*(if|ifdef|ifndef|elif)\b", line) and re.search(SYSTEM_MACROS, line):
                fail(4, f"src/{f}:{number}: an #if on the system outside the platform files: {line.strip()}")


def cross_arguments(entries):
    """What clang-tidy needs to read the sources as a MinGW cross compiler
    does: its target, and the C++ and Windows headers of that compiler's
    search list (clang brings its own of GCC's built-in headers)."""
    command = entries[0].get("command", "").split() or entries[0].get("arguments", [])
    compiler = command[0] if command else ""
    if "mingw32" not in os.path.basename(compiler):
        return []
    shown = subprocess.run([compiler, "-xc++", "-std=c++20", "-E", "-v", "-"], input="", capture_output=True,
                           text=True).stderr
    search = shown.split("search starts here:")[-1].split("End of search list.")[0].split()
    folders = [f for f in search if not re.search(r"/lib/gcc/[^/]+/[^/]+/include(-fixed)?$", f)]
    target = os.path.basename(compiler).split("-g++")[0]
    return [f"--extra-arg=--target={target}"] + [f"--extra-arg=-isystem{f}" for f in folders]


def check_complexity(folders):
    tidy = shutil.which("clang-tidy")
    if not tidy:
        print("skipped (5): clang-tidy is not installed (Debian: apt-get install clang-tidy)")
        return
    config = "{CheckOptions: [{key: readability-function-cognitive-complexity.Threshold, value: %d}]}" % COMPLEXITY
    for folder in folders:
        database = os.path.join(folder, "compile_commands.json")
        if not os.path.isfile(database):
            fail(5, f"{database} is not there: configure {folder} with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON")
            continue
        with open(database, encoding="utf-8") as f:
            entries = json.load(f)
        files = sorted({e["file"] for e in entries if os.path.dirname(os.path.abspath(e["file"])) == SRC})
        extra = cross_arguments(entries)
        headers = "--header-filter=^" + re.escape(SRC + os.sep)
        run = subprocess.run([tidy, "-p", folder, "--quiet", "-checks=-*,readability-function-cognitive-complexity",
                              "-config=" + config, headers, *extra, *files], capture_output=True, text=True)
        # a header's function is found once for each source that includes it
        found = sorted(set(re.findall(r"^(\S+:\d+:\d+): warning: (function .* has cognitive complexity .*) \[",
                                      run.stdout, re.M)))
        for place, what in found:
            fail(5, f"{os.path.relpath(place, ROOT)}: {what}")
        if run.returncode != 0 and not found:
            fail(5, f"clang-tidy failed in {folder}: {(run.stderr or run.stdout).strip()[-2000:]}")
        print(f"complexity: {len(files)} files of src/ in {os.path.relpath(folder, ROOT)}, none over {COMPLEXITY}"
              if not found else f"complexity: {len(found)} functions over {COMPLEXITY} in {folder}")


def check_lines(files):
    lines = {}
    for f in files:
        concern = next((name for name, patterns, _ in CONCERNS if matches(f, patterns)), None)
        if concern is None:
            fail(6, f"src/{f} belongs to no concern of tools/house_check.py")
            continue
        lines[concern] = lines.get(concern, 0) + read(os.path.join(SRC, f)).count("\n")
    print(f"{'lines of src/ by concern':<28} {'lines':>6} {'budget':>7}")
    for name, _, budget in CONCERNS:
        got = lines.get(name, 0)
        within(name, got, budget)
    within("all", sum(lines.values()), TOTAL)
    work = sum(lines.get(name, 0) for name in WORK)
    print(f"messages and languages are {lines.get('messages and languages', 0) / max(work, 1):.2f} times "
          f"{' and '.join(WORK)} together ({work} lines)")


def within(name, got, budget):
    """Prints a concern's lines beside its budget, and fails where they are
    over it, or where it stands more than SLACK above them."""
    over = got > budget
    loose = budget - got > SLACK
    print(f"{name:<28} {got:>6} {budget:>7}{'  OVER' if over else '  LOWER IT' if loose else ''}")
    if over:
        fail(6, f"{name}: {got} lines, over the budget of {budget}")
    if loose:
        fail(6, f"{name}: {got} lines, more than {SLACK} below the budget of {budget}: lower it to what a cut left")


def main():
    files = sources()
    include_cycles(files)
    recipes = check_map(files, read(os.path.join(SRC, "README.md")))
    check_system_ifs(files)
    check_complexity([os.path.abspath(folder) for folder in sys.argv[1:]])
    check_lines(files)
    if failures:
        print(f"house check: {len(failures)} failures")
        sys.exit(1)
    print(f"house check: passed ({len(files)} files, {recipes} names of the recipes found where they say)")


if __name__ == "__main__":
    main()
