#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A mutation run: faults a programmer could make, put into the game's code one at a time, each
built and tested in a tree of its own; a fault that no test notices is a test that is missing.

Each mutant changes one place of one source: a comparison turned (< into <=, == into !=), a
condition's sense or its join (&& into ||), a sum into a difference, a number one off, true into
false, a call left out. Mutants are drawn at random, with a fixed seed, from every place of the
sources given, and each is built in its own copy of the project, several at once. A mutant that
does not build is left out of the count; one that builds is killed when a test fails or does not
end in time. The survivors of the quick tests are tried once more against the tests given with
--then, such as the X tests.

  python3 tools/mutants.py [--count N] [--seed S] [--jobs J] [--then LABELS] [--out FILE]
                           [--sanitize] [--equivalent FILE] [--retry TABLE] SOURCE...

SOURCE is a file or a folder of the project (game, save, ui/press.cpp, window/panels, ...). The
table of every mutant and its fate goes to --out (mutants.tsv unless given), the summary to the
standard output. --sanitize builds the trees as the test command does, with AddressSanitizer,
UndefinedBehaviorSanitizer and the standard library's checked indexing, so that a fault that only
reads or writes out of bounds is caught too. --equivalent names a file of mutants that no test can
tell from the program, one a line: source, line number, the line as it stands, the line as the
mutant has it and why, separated by tabs; they are not built, and count apart (a line that has
moved or changed since is tried again). --retry tries only the mutants that lived in a table an
earlier run wrote.
"""


import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each kind of fault: a pattern, and what a match becomes.
REPLACEMENTS = [
    ("comparison", r"(?<![<>=!&|+\-*/%^])<(?![<=])(?=\s)", "<="),
    ("comparison", r"(?<![<>=!])<=(?!=)", "<"),
    ("comparison", r"(?<![<>=\-])>(?![>=])(?=\s)", ">="),
    ("comparison", r"(?<![<>=])>=", ">"),
    ("comparison", r"==", "!="),
    ("comparison", r"!=", "=="),
    ("join", r"&&", "||"),
    ("join", r"\|\|", "&&"),
    ("sense", r"(?<![!=<>])!(?![=])(?=[A-Za-z_(])", ""),
    ("arithmetic", r"(?<=\s)\+(?=\s)", "-"),
    ("arithmetic", r"(?<=\s)-(?=\s)", "+"),
    ("arithmetic", r"\+\+", "--"),
    ("truth", r"\btrue\b", "false"),
    ("truth", r"\bfalse\b", "true"),
    ("number", r"(?<![\w.])([0-9]+)(?![\w.'x])", None),
]

# Lines that hold no logic of their own, where a change tells nothing of the tests.
SKIP = re.compile(r"^\s*(#|//|\*|/\*|using |namespace |static_assert|template|case |default:)")
CALL = re.compile(r"^(\s*)((?:[A-Za-z_][\w:]*(?:->|\.))*[A-Za-z_][\w:]*\(.*\));\s*$")


def strip_strings(line):
    """The line with its texts and its comment blanked out, at the same width."""
    out = []
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            out.append(" ")
            if c == "\\" and i + 1 < len(line):
                out.append(" ")
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(" ")
        elif line.startswith("//", i):
            out.append(" " * (len(line) - i))
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def mutants_of(path):
    """Every single-point mutant of one source: (path, line number, kind, old line, new line)."""
    with open(os.path.join(TOP, path), encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    statement_starts = True
    for n, line in enumerate(lines):
        starts, statement_starts = statement_starts, ends_statement(line, statement_starts)
        if SKIP.match(line) or "SPDX" in line:
            continue
        code = strip_strings(line)
        for kind, pattern, replacement in REPLACEMENTS:
            for m in re.finditer(pattern, code):
                if replacement is None:
                    value = int(m.group(1))
                    new = str(value + 1) if value != 1 else "0"
                else:
                    new = replacement
                changed = line[: m.start()] + new + line[m.end():]
                found.append((path, n + 1, kind, line, changed))
        call = CALL.match(code)
        if call and starts and not re.match(r"\s*(return|if|for|while|switch|else)\b", code):
            found.append((path, n + 1, "call left out", line, call.group(1) + "{}"))
    return found


def ends_statement(line, before):
    """Whether the next line starts a statement of its own, after this one."""
    code = strip_strings(line).strip()
    if not code or SKIP.match(line):
        return before
    return code[-1] in ";{}" or code.endswith(":")


def sources_of(given):
    paths = []
    for item in given:
        full = os.path.join(TOP, item)
        if os.path.isdir(full):
            for name in sorted(os.listdir(full)):
                if name.endswith(".cpp") or name.endswith(".h"):
                    paths.append(os.path.join(item, name))
        else:
            matched = [p for p in (item,) if os.path.exists(os.path.join(TOP, p))]
            if not matched:
                sys.exit(f"no such source: {item}")
            paths.extend(matched)
    return paths


class Tree:
    """A copy of the project with a build of its own, in which one mutant at a time is tried."""

    def __init__(self, root, then, sanitize, cores):
        self.root = root
        self.then = then
        self.cores = cores
        self.build = os.path.join(root, "build-mutant")
        subprocess.run(["git", "clone", "-q", "--no-hardlinks", TOP, root], check=True)
        # What the working tree holds beyond its last commit counts too.
        for changed in git_changed():
            shutil.copy2(os.path.join(TOP, changed), os.path.join(root, changed))
        configure = ["cmake", "-G", "Ninja", "-S", root, "-B", self.build,
                     "-DCMAKE_BUILD_TYPE=Debug", f"-DZELVO_SANITIZE={'ON' if sanitize else 'OFF'}"]
        subprocess.run(configure, check=True, stdout=subprocess.DEVNULL)
        self.make(all_targets=bool(then))

    def make(self, all_targets=False):
        target = [] if all_targets else ["--target", "quick-tests", "zelvo"]
        return subprocess.run(["cmake", "--build", self.build, "-j", str(self.cores)] + target,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0

    def tests(self, labels, timeout):
        try:
            result = subprocess.run(
                ["ctest", "--test-dir", self.build, "-L", labels, "--stop-on-failure",
                 "-j", str(self.cores), "--timeout", str(timeout)],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout * 4, text=True)
        except subprocess.TimeoutExpired:
            return False, "timeout"
        if result.returncode == 0:
            return True, ""
        failed = re.findall(r"\d+ - (\S+) \(", result.stdout)
        return False, ",".join(failed) or "failed"

    def attempt(self, mutant):
        path, line, _, old, new = mutant
        full = os.path.join(self.root, path)
        with open(full, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        assert lines[line - 1] == old
        lines[line - 1] = new
        try:
            with open(full, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            if not self.make(all_targets=bool(self.then)):
                return "does not build", ""
            passed, by = self.tests("rules|window", 60)
            if not passed:
                return "killed", by
            if self.then:
                passed, by = self.tests(self.then, 300)
                if not passed:
                    return "killed later", by
            return "lived", ""
        finally:
            with open(full, "w", encoding="utf-8") as f:
                f.write(original)
            os.utime(full)


def git_changed():
    listed = subprocess.run(["git", "-C", TOP, "status", "--porcelain"], stdout=subprocess.PIPE,
                            text=True, check=True).stdout.splitlines()
    return [entry[3:] for entry in listed if entry[:2].strip() in ("M", "A", "??")
            and os.path.isfile(os.path.join(TOP, entry[3:]))]


def read_equivalent(path):
    """The mutants judged equivalent, by source, line and the line before and after, with why."""
    if not path:
        return {}
    judged = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            source, number, old, new, why = line.rstrip("\n").split("\t")
            judged[(source, int(number), old.strip(), new.strip())] = why
    return judged


def lived_in(table):
    """The mutants that lived in a table of an earlier run."""
    with open(table, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f][1:]
    return {(row[0], int(row[1]), row[5], row[6]) for row in rows if row[3] == "lived"}


def key_of(mutant):
    return mutant[0], mutant[1], mutant[3].strip(), mutant[4].strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sources", nargs="+")
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 3))
    parser.add_argument("--then", default="", help="labels tried on the survivors, as x11")
    parser.add_argument("--out", default="mutants.tsv")
    parser.add_argument("--sanitize", action="store_true", help="build as the test command does")
    parser.add_argument("--equivalent", help="a file of the mutants judged equivalent")
    parser.add_argument("--retry", help="try only the mutants that lived in this table")
    args = parser.parse_args()

    every = [m for p in sources_of(args.sources) for m in mutants_of(p)]
    random.Random(args.seed).shuffle(every)
    chosen = sorted(every[: args.count], key=lambda m: (m[0], m[1]))
    if args.retry:
        again = lived_in(args.retry)
        chosen = [m for m in chosen if key_of(m) in again]
    judged = read_equivalent(args.equivalent)
    results = {m: ("equivalent", judged[key_of(m)]) for m in chosen if key_of(m) in judged}
    tried = [m for m in chosen if m not in results]
    print(f"{len(every)} mutants in all; {len(results)} of those chosen judged equivalent; trying "
          f"{len(tried)} in {args.jobs} trees", flush=True)

    cores = max(1, (os.cpu_count() or 2) // args.jobs)
    scratch = tempfile.mkdtemp(prefix="zelvo-mutants.")
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            trees = list(pool.map(
                lambda k: Tree(os.path.join(scratch, f"t{k}"), args.then, args.sanitize, cores),
                range(args.jobs)))
        free = list(trees)

        def run(mutant):
            tree = free.pop()
            try:
                return mutant, tree.attempt(mutant)
            finally:
                free.append(tree)

        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for done, (mutant, (fate, by)) in enumerate(pool.map(run, tried), 1):
                results[mutant] = (fate, by)
                print(f"[{done}/{len(tried)}] {fate:14} {mutant[0]}:{mutant[1]} {mutant[2]}",
                      flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    with open(args.out, "w", encoding="utf-8") as f:
        f.write("source\tline\tkind\tfate\tkilled by\told\tnew\n")
        for mutant in chosen:
            fate, by = results[mutant]
            path, line, kind, old, new = mutant
            f.write(f"{path}\t{line}\t{kind}\t{fate}\t{by}\t{old.strip()}\t{new.strip()}\n")
    # Per folder: the mutants that build, killed, judged equivalent, and the meaningful ones that
    # lived.
    for folder in sorted({m[0].split("/")[0] for m in chosen}):
        fates = [results[m][0] for m in chosen if m[0].split("/")[0] == folder]
        built = [f for f in fates if f != "does not build"]
        killed = sum(f.startswith("killed") for f in built)
        equivalent = fates.count("equivalent")
        meaningful = len(built) - equivalent
        print(f"{folder}: {len(built)} build, {killed} killed, {equivalent} equivalent, "
              f"{meaningful - killed} meaningful lived"
              + (f"; {100 * killed / meaningful:.1f} % of the meaningful killed" if meaningful
                 else ""))

if __name__ == "__main__":
    main()
