#!/usr/bin/env python3
"""Writes the program's message catalogues as C++: each catalogue's texts as
string literals, and its Plural-Forms rule as a function.

    make_catalogue.py OUTPUT.cpp NAME [LANGUAGE=FILE.po]...

Each FILE.po is a catalogue as `msgattrib --translated --no-fuzzy
--no-obsolete --no-wrap` leaves it, after `msgfmt --check` has passed it.
OUTPUT.cpp defines `const std::span<const Katalog> NAME` (see
src/translation_table.h) with a Katalog for each LANGUAGE, in the order given.

A .po string is already a C string literal, and a Plural-Forms rule is
already a C expression, so both go into the source as they stand, once this
script has checked that they are nothing more than that; the compiler then
checks the rest. The output is written to a temporary file and renamed.
"""
import os
import re
import sys

# the most plural forms a catalogue may have (src/translation_table.h)
MOST_FORMS = 6

LINE = re.compile(r'(msgid|msgid_plural|msgstr|msgstr\[(\d+)\]|msgctxt)?\s*("(?:[^"\\\n]|\\.)*")$')
RULE = re.compile(r"nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]*);?")
# what gettext's plural expressions are made of: n, numbers, ?:, ||, &&,
# comparisons, + - * / %, ! and parentheses
EXPRESSION = re.compile(r"[n0-9\s()?:|&=!<>+\-*/%]+")


def fail(path, message):
    sys.exit(f"make_catalogue.py: {path}: {message}")


def entries(path):
    """The entries of the catalogue at `path`: for each, a dict from keyword
    (msgid, msgid_plural, msgstr, msgstr[N], msgctxt) to its literals."""
    entry, keyword = {}, None
    with open(path, encoding="utf-8") as po:
        for number, line in enumerate(po, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                if not line and entry:
                    yield entry
                    entry, keyword = {}, None
                continue
            match = LINE.fullmatch(line)
            if not match or (match.group(1) is None and keyword is None):
                fail(path, f"line {number} is no line of a catalogue: {line}")
            if match.group(1):
                keyword = match.group(1)
            entry.setdefault(keyword, []).append(match.group(3))
    if entry:
        yield entry


def unquoted(literals):
    """The text of some literals, with the escapes that a header holds."""
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), "".join(s[1:-1] for s in literals))


def catalogue(language, path):
    """The C++ of one catalogue: its rule and its entries."""
    header, texts = None, []
    for entry in entries(path):
        if "msgctxt" in entry:
            fail(path, "a text with a context (msgctxt), which the program never asks for")
        if entry.get("msgid") == ['""']:
            header = unquoted(entry.get("msgstr", []))
            continue
        forms = [entry[key] for key in sorted(entry, key=lambda k: int(k[7:-1]) if k.startswith("msgstr[") else -1)
                 if key.startswith("msgstr")]
        if "msgid_plural" in entry and "msgstr" in entry:
            fail(path, "a plural text with a singular translation")
        texts.append((entry["msgid"], forms))
    if header is None:
        fail(path, "no header")
    match = re.search(r"^Plural-Forms:(.*)$", header, re.MULTILINE)
    rule = RULE.fullmatch(match.group(1).strip()) if match else None
    count, expression = (int(rule.group(1)), rule.group(2).strip()) if rule else (2, "n != 1")
    if match and not rule:
        fail(path, f"a Plural-Forms line that gives no rule: {match.group(1).strip()}")
    if not 1 <= count <= MOST_FORMS or not EXPRESSION.fullmatch(expression):
        fail(path, f"a plural rule that is none: nplurals={count}; plural={expression}")
    for original, forms in texts:
        if len(forms) not in (1, count):
            fail(path, f"{''.join(original)} has {len(forms)} forms, not {count}")

    name = re.sub(r"\W", "_", language)
    out = [f"// {language}, from {os.path.basename(path)}: the form for the count n, by its rule",
           "#pragma GCC diagnostic push",
           '#pragma GCC diagnostic ignored "-Wparentheses" // the rule as gettext has it',
           f"std::size_t forma_{name}(std::uint64_t n)",
           "{",
           f"    return static_cast<std::size_t>({expression});",
           "}",
           "#pragma GCC diagnostic pop",
           "",
           f"constexpr Wpis wpisy_{name}[] = {{"]
    for original, forms in texts:
        out.append(f"    {{{' '.join(original)},")
        out.append("     {" + ",\n      ".join(" ".join(form) for form in forms) + "}},")
    out += ["};", ""]
    return name, count, "\n".join(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output, variable = sys.argv[1], sys.argv[2]
    parts, table = [], []
    for argument in sys.argv[3:]:
        language, _, path = argument.partition("=")
        name, count, code = catalogue(language, path)
        parts.append(code)
        table.append(f'    {{"{language}", wpisy_{name}, {count}, forma_{name}}},')
    # an empty array is no C++: a build that speaks English alone has no
    # catalogue to list
    body = "\n".join(parts) + "\nconstexpr Katalog katalogi[] = {\n" + "\n".join(table) + "\n};\n" if table else ""
    span = "katalogi" if table else "{}"
    sources = ", ".join(os.path.basename(argument.partition("=")[2]) for argument in sys.argv[3:])
    text = (f"// Generated by tools/make_catalogue.py from {sources or 'no catalogue'}: do not edit.\n"
            '#include "translation_table.h"\n\n'
            "#include <cstddef>\n#include <cstdint>\n\n"
            f"namespace {{\n\n{body}\n}} // namespace\n\n"
            f"extern const std::span<const Katalog> {variable};\n"
            f"const std::span<const Katalog> {variable} = {span};\n")
    with open(output + ".new", "w", encoding="utf-8") as new:
        new.write(text)
    os.replace(output + ".new", output)


main()
