#!/usr/bin/env python3
"""Holds each fact that the user reads in several places to its one home:

- the options, whose home is the option table (command_line.cpp), which
  --help lists: the README's Usage table and the manual page's OPTIONS
  name the same options, with the same arguments, in the same order;
- the input format, whose home is the manual page's INPUT: the README and
  --help state its rules in their own words, each rule found by a pattern
  of its own in each text (the manual page and the README hold every rule,
  the help the few it sums up).

    user_facts.py WESOLE MANUAL_PAGE README [LANGUAGE]    (LANGUAGE: en or pl)

The README and the rules are English, so they are checked with the English
page alone; a translated page's options are checked against its language's
help.
"""
import os
import re
import subprocess
import sys

# The manual page's sections, by language.
SECTIONS = {"en": ("OPTIONS", "INPUT"), "pl": ("OPCJE", "WEJŚCIE")}

# The rules of the input format: a name, and the pattern that finds it in
# the manual page, the README and the help; None where a text does not
# state it. Patterns are matched in a text of single spaces.
WHITESPACE = r"space, tab, line feed, vertical tab, form feed and carriage return"
RULES = [
    ("whitespace separates the integers", WHITESPACE, WHITESPACE, r"separated by whitespace"),
    ("a sign and the digits alone", r"optional \+ or - followed by the digits 0 to 9 alone",
     r"optional \+ or - followed by the digits 0 to 9 alone", None),
    ("the range", r"from 1 to 18446744073709551615 \(2\^64 - 1", r"from 1 to 18446744073709551615 \(2\^64 - 1", None),
    ("leading zeros", r"leading zeros are allowed", r"leading zeros are allowed", None),
    ("a UTF-8 byte-order mark at the start is skipped", r"UTF-8 byte-order mark \(the bytes EF BB BF\) is skipped",
     r"UTF-8 byte-order mark \(the bytes EF BB BF,[^)]*\) is skipped at the very start", None),
    ("UTF-16 by its byte-order mark",
     r"byte-order mark FF FE is read as UTF-16 little-endian, one that begins with FE FF as UTF-16 big-endian",
     r"byte-order mark FF FE is read as UTF-16 little-endian \([^)]*\), one that begins with FE FF as UTF-16 big-endian",
     r"in UTF-16 when a byte-order mark says so"),
    ("a lone surrogate or odd byte is U\\+FFFD", r"a lone surrogate or an odd final byte stands as U\+FFFD",
     r"a lone surrogate or an odd final byte stands as U\+FFFD", None),
    ("a final 0x1A is ignored", r"One byte 0x1A \(Ctrl-Z\) that is the very last byte of the input,[^;]*? is ignored",
     r"One byte 0x1A that is the very last byte of the input,[^;]*? is ignored",
     r"a 0x1A \(Ctrl-Z\) that ends the file is ignored"),
    ("2001 integers, or N", r"Only the first 2001 integers are read, or the first N with -n",
     r"Only the first 2001 integers are read, or the first N with -n N", r"the first 2001 integers in each FILE"),
]

failures = []


def fail(text):
    failures.append(text)
    print(f"FAIL: {text}", file=sys.stderr)


def single_spaced(text):
    return re.sub(r"\s+", " ", text)


def page_sections(page):
    """The manual page as a terminal shows it, one paragraph a line, with
    groff's hyphens as the ASCII ones: each section's text by heading."""
    shown = subprocess.run(["groff", "-k", "-man", "-Tutf8", "-rLL=1000n", page], capture_output=True,
                           text=True, check=True).stdout
    shown = re.sub(".\b", "", shown).replace("\u2010", "-").replace("\u2212", "-")
    sections = {}
    heading = None
    for line in shown.splitlines():
        if re.match(r"^[A-ZĄĆĘŁŃÓŚŹŻ][A-ZĄĆĘŁŃÓŚŹŻ ]+$", line):
            heading = line
            sections[heading] = ""
        elif heading:
            sections[heading] += line + "\n"
    return sections


def option(names):
    """An option as the texts write it, "-n N, --integers=N", as a short
    name, a long one and its argument, each "" where there is none."""
    found = re.fullmatch(r"(?:(-[a-zA-Z])(?: [A-Z]+)?, )?(--[a-z0-9-]*)(?:=([A-Z]+))?", names)
    return found.groups("") if found else ("?", names, "?")


# An option's names at the start of a line of the help, or of a tag of
# the manual page, before its description.
NAMES = r"((?:-[a-zA-Z](?: [A-Z]+)?, )?--[a-z0-9-]*(?:=[A-Z]+)?)(?:\s|$)"


def help_options(help_text):
    return [option(found.group(1)) for found in re.finditer(r"^  (?:    )?" + NAMES, help_text, re.M)]


def readme_options(readme):
    usage = readme.split("## Usage", 1)[1].split("\n## ", 1)[0]
    rows = [line.split("|")[1].strip() for line in usage.splitlines() if line.startswith("| `-")]
    return [option(row.replace("`", "")) for row in rows]


def page_options(sections, heading):
    return [option(found.group(1)) for found in re.finditer(r"^ {7}" + NAMES, sections.get(heading, ""), re.M)]


def check_options(name, got, want):
    if got != want:
        fail(f"{name} names the options {got}, where the option table has {want}")


def check_rules(name, text, which):
    text = single_spaced(text)
    for rule in RULES:
        pattern = rule[which]
        if pattern is not None and not re.search(pattern, text):
            fail(f"{name} does not state the input rule '{rule[0]}' (/{pattern}/)")


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    wesole, page, readme_path = sys.argv[1:4]
    language = sys.argv[4] if len(sys.argv) == 5 else "en"
    environment = dict(os.environ, LC_ALL="C")
    if language != "en":
        environment.update(LANGUAGE=language, LC_ALL="C.UTF-8")
    help_text = subprocess.run([wesole, "--help"], capture_output=True, text=True, check=True,
                               env=environment).stdout
    table = help_options(help_text)
    if not table:
        fail("--help lists no options")
    # "--", which ends the options, is no option of the table's
    end = ("", "--", "")
    sections = page_sections(page)
    options_heading, input_heading = SECTIONS[language]
    check_options(f"the {language} manual page's {options_heading}", page_options(sections, options_heading),
                  table + [end])
    if language == "en":
        with open(readme_path, encoding="utf-8") as readme_file:
            readme = readme_file.read()
        check_options("the README's Usage table", readme_options(readme), table + [end])
        check_rules("the manual page's INPUT", sections.get(input_heading, ""), 1)
        check_rules("the README's Input", readme.split("## Input", 1)[-1].split("\n## ", 1)[0].replace("`", ""), 2)
        check_rules("--help", help_text, 3)
    if failures:
        sys.exit(1)
    print(f"PASS: the {language} texts name the {len(table)} options of the table"
          + (f" and state the {len(RULES)} input rules" if language == "en" else ""))


if __name__ == "__main__":
    main()
