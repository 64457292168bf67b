#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
"""Holds the instruction counts of the program and of the patterns to budgets.

usage: perf.py --valgrind VALGRIND --program LEGHORGASZ --driver FIGURE=EXE...
               [--log-driver FIGURE=EXE...]
               --budgets FILE [--update | --breakdown] [--repeat] [--jobs N]
               [--keep DIR]

Every figure is the difference of two callgrind runs, one over N items and one
over 2N, divided by the N items the second adds, so start-up and every other
fixed cost cancel:

  program.SHAPE.per_line    leghorgasz on a seeded log of one line shape
  program.SHAPE.per_catch   (bench/gen_catchlog.py --lines), per line and per catch
  pattern.NAME.per_element  a driver of bench/perf/ walking the fixed int
  enumerator.NAME.per_element  workload, in memory or (enumerator.seqinfile_int)
                            from a file it writes; only its walk,
                            countedWalk(), is counted
  enumerator.NAME.SHAPE.per_line  a --log-driver walking the program's log
                            of that shape (its argument), counted the same way

The measured runs get GLIBC_TUNABLES (below), which pins the C library's
choice of string and memory routines to its baseline SSE2 versions.

Without an option: measures every figure, prints it against its budget and
exits 1 when a figure is above its budget or has none. --update writes the
measured values and new budgets (measured + MARGIN) into the budget file
instead. --breakdown prints, per line of each shape, where the program's
instructions go (it needs the program built with -g: the perf-debuginfo
preset). --repeat measures everything twice and fails when
any count differs. Exit status 2 on a usage or measurement error.
"""
import argparse
import concurrent.futures
import dataclasses
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

BENCH = Path(__file__).resolve().parent

# A budget is the measured value plus at most this much; a figure this much
# below its budget is reported, so that the gain is written down.
MARGIN = 0.03

# The C library picks its copy, compare and search routines by the processor
# features it sees, under valgrind those of the CPUID valgrind presents (3.19
# presents a fixed one on any host with AVX2, another on older hosts), so a
# count could move from one machine or valgrind to the next. These names
# switch off every feature a faster variant needs, leaving the SSE2 versions
# that every x86-64 processor has. With glibc 2.36 and valgrind 3.19, leaving
# one of them on changes, in this program's runs:
#   AVX_Fast_Unaligned_Load  memcpy to __memcpy_avx_unaligned (it also gates
#                            the avx2 versions of memchr, strcmp and strlen)
#   ERMS                     memcpy to __memcpy_sse2_unaligned_erms
#   SSSE3                    memcpy to __memcpy_ssse3
#   SSE4_2                   strcmp to __strcmp_sse42
#   Fast_Unaligned_Load      strcmp to __strcmp_sse2_unaligned
# and nothing for AVX2, AVX512F, AVX512VL, AVX512BW, SSE4_1 and
# Fast_Unaligned_Copy, which are off for a valgrind or processor that shows
# more (the AVX-512 versions, the avx2 versions without the gate above, the
# ssse3 choice memcpy makes by Fast_Unaligned_Copy). Every name takes effect:
# `GLIBC_TUNABLES=glibc.cpu.hwcaps=-NAME ld.so --list-diagnostics` shows its
# bit cleared. The non-temporal threshold, above which memcpy copies
# differently, follows the cache sizes presented; no copy here comes near it,
# and it is pinned to the value valgrind 3.19 leads to so that none can.
HWCAPS_OFF = ["AVX2", "AVX512F", "AVX512VL", "AVX512BW", "AVX_Fast_Unaligned_Load", "ERMS", "SSSE3",
              "SSE4_1", "SSE4_2", "Fast_Unaligned_Load", "Fast_Unaligned_Copy"]
TUNABLES = ":".join([
    "glibc.cpu.hwcaps=" + ",".join("-" + name for name in HWCAPS_OFF),
    "glibc.cpu.x86_non_temporal_threshold=0x200000",
    # MALLOC_PERTURB_ in a caller's environment makes malloc fill memory, a
    # few percent more instructions; this overrides it.
    "glibc.malloc.perturb=0",
])

# The function of the drivers that callgrind counts (bench/perf/driver.hpp).
COUNTED_WALK = "countedWalk*"


@dataclasses.dataclass(frozen=True)
class Shape:
    """Logs of N and 2N lines of lo to hi catches each."""
    name: str
    lo: int
    hi: int
    lines: int
    seed: int = 11


SHAPES = [
    Shape("names_only", 0, 0, 1000),
    Shape("catches_10", 5, 15, 400),
    Shape("catches_1000", 900, 1100, 8),
]
# The shape the breakdown's rows are ordered by.
BREAKDOWN_SHAPE = SHAPES[1]

# Elements the drivers walk in the shorter run; the longer walks twice as many.
ELEMENTS = 10000


# Seconds one callgrind run may take; each takes well under one.
RUN_TIMEOUT = 120


class MeasureError(Exception):
    pass


def callgrind(valgrind, out, command, cwd, extra=()):
    """Runs command under callgrind in cwd; returns the instructions counted."""
    # Only what the runs need: malloc and the loader read other variables of a
    # caller's environment (MALLOC_TOP_PAD_, LD_*) that move the counts.
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C", "GLIBC_TUNABLES": TUNABLES}
    try:
        run = subprocess.run([valgrind, "--tool=callgrind", f"--callgrind-out-file={out}", *extra, *command],
                             cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
                             timeout=RUN_TIMEOUT)
    except subprocess.TimeoutExpired as expired:
        raise MeasureError(f"{' '.join(map(str, command))} in {cwd} ran for more than {RUN_TIMEOUT} s") from expired
    if run.returncode != 0:
        raise MeasureError(f"{' '.join(map(str, command))} in {cwd} exited with {run.returncode}:\n"
                           f"{run.stderr.decode(errors='replace')}")
    for line in Path(out).read_text().splitlines():
        if line.startswith("summary:"):
            return int(line.split()[1])
    raise MeasureError(f"no summary line in {out}")


def make_log(path, shape, lines):
    """Writes a log of the shape with this many lines; returns its catches."""
    with open(path, "wb") as out:
        subprocess.run([sys.executable, str(BENCH / "gen_catchlog.py"), "--lines", str(lines),
                        "--catches", f"{shape.lo}-{shape.hi}", "--seed", str(shape.seed)],
                       stdout=out, check=True)
    # Every generated line holds a name, so the catches are the other tokens.
    return sum(len(line.split()) - 1 for line in Path(path).read_bytes().splitlines())


def program_run(args, work, shape, lines):
    """(instructions, catches) of leghorgasz on the shape's log of this many lines."""
    run_dir = work / f"{shape.name}-{lines}"
    run_dir.mkdir(parents=True, exist_ok=True)
    catches = make_log(run_dir / "adatok.txt", shape, lines)
    # Counted from main: the dynamic loader's start-up, which parses
    # GLIBC_TUNABLES, costs a few instructions more or less from one run to
    # the next with the address-space randomisation.
    ir = callgrind(args.valgrind, run_dir / "callgrind.out", [args.program], run_dir, ["--toggle-collect=main"])
    return ir, catches


def walk_run(run_dir, args, driver, *arguments):
    """(instructions, 0) of one run of a driver in run_dir, counting only its
    walk, countedWalk()."""
    ir = callgrind(args.valgrind, run_dir / "callgrind.out", [driver, *arguments], run_dir,
                   [f"--toggle-collect={COUNTED_WALK}"])
    if ir == 0:
        raise MeasureError(f"callgrind counted nothing in {COUNTED_WALK} of {driver}")
    return ir, 0


def driver_run(args, work, name, elements):
    """(instructions, 0) of one walk of the named driver over this many ints."""
    run_dir = work / f"{name}-{elements}"
    run_dir.mkdir(parents=True, exist_ok=True)
    return walk_run(run_dir, args, args.drivers[name], str(elements))


def log_driver_run(args, work, name, shape, lines):
    """(instructions, 0) of one walk of the named log driver over the shape's
    log of this many lines, the program's own."""
    run_dir = work / f"{name}-{shape.name}-{lines}"
    run_dir.mkdir(parents=True, exist_ok=True)
    make_log(run_dir / "adatok.txt", shape, lines)
    return walk_run(run_dir, args, args.log_drivers[name], "adatok.txt")


def runs_wanted(args):
    """Every run as (key, function, arguments): two per shape, per driver and
    per log driver and shape."""
    runs = []
    for shape in SHAPES:
        for lines in (shape.lines, 2 * shape.lines):
            runs.append(((shape.name, lines), program_run, (shape, lines)))
    if not args.breakdown:
        for name in args.drivers:
            for elements in (ELEMENTS, 2 * ELEMENTS):
                runs.append(((name, elements), driver_run, (name, elements)))
        for name in args.log_drivers:
            for shape in SHAPES:
                for lines in (shape.lines, 2 * shape.lines):
                    runs.append(((name, shape.name, lines), log_driver_run, (name, shape, lines)))
    return runs


def measure(args, work):
    """{(shape or driver, size): (instructions, catches)} for every run, args.jobs at a time."""
    runs = runs_wanted(args)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {key: pool.submit(fn, args, work, *fn_args) for key, fn, fn_args in runs}
        return {key: future.result() for key, future in futures.items()}


def figures_from(counts, args):
    """The figures, in table order, as {name: instructions per item}."""
    figures = {}
    for shape in SHAPES:
        (ir1, c1), (ir2, c2) = counts[(shape.name, shape.lines)], counts[(shape.name, 2 * shape.lines)]
        figures[f"program.{shape.name}.per_line"] = (ir2 - ir1) / shape.lines
        if c2 > c1:
            figures[f"program.{shape.name}.per_catch"] = (ir2 - ir1) / (c2 - c1)
    for name in args.drivers:
        (ir1, _), (ir2, _) = counts[(name, ELEMENTS)], counts[(name, 2 * ELEMENTS)]
        figures[f"{name}.per_element"] = (ir2 - ir1) / ELEMENTS
    for name in args.log_drivers:
        for shape in SHAPES:
            (ir1, _), (ir2, _) = counts[(name, shape.name, shape.lines)], counts[(name, shape.name, 2 * shape.lines)]
            figures[f"{name}.{shape.name}.per_line"] = (ir2 - ir1) / shape.lines
    return figures


def read_budgets(path):
    """({figure: (measured, budget)}, header comment lines) of a budget file."""
    budgets, header = {}, []
    for number, line in enumerate(Path(path).read_text().splitlines(), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            if not budgets:
                header.append(line)
            continue
        fields = text.split()
        if len(fields) != 3:
            raise MeasureError(f"{path}:{number}: expected 'figure measured budget', got: {line}")
        budgets[fields[0]] = (float(fields[1]), float(fields[2]))
    return budgets, header


# The comment line that heads the figure lines of the budget file.
COLUMNS = "# figure"


def is_columns_line(line):
    """Whether line is the heading of the figure columns (which --update
    writes anew), and not a comment that happens to start with the word."""
    return line.split() == ["#", "figure", "measured", "budget"]


def write_budgets(path, header, figures):
    """Writes the figures, each with a budget of its value plus at most
    MARGIN, under the header comment the file had."""
    width = max(len(name) for name in figures)
    lines = [line for line in header if not is_columns_line(line)]
    lines.append(f"{COLUMNS:<{width}}  {'measured':>12}  {'budget':>12}")
    for name, value in figures.items():
        measured = round(value, 2)
        # Rounded down, so that the budget stays within MARGIN of what the file says was measured.
        budget = math.floor(measured * (1 + MARGIN) * 100) / 100
        lines.append(f"{name:<{width}}  {measured:12.2f}  {budget:12.2f}")
    Path(path).write_text("\n".join(lines) + "\n")


def check(figures, budgets):
    """Prints the table; returns the number of failures."""
    failures = []
    gains = []
    width = max(len(name) for name in list(figures) + list(budgets))
    # "vs recorded" is the move against the figure the budget file records as
    # measured, "vs budget" against the budget (the recorded figure plus at
    # most MARGIN, so an unchanged figure reads about -2.9% there).
    print(f"{'figure':<{width}}  {'instructions':>12}  {'recorded':>12}  {'vs recorded':>11}  "
          f"{'budget':>12}  {'vs budget':>9}")
    for name, value in figures.items():
        if name not in budgets:
            print(f"{name:<{width}}  {value:12.2f}  {'-':>12}  {'-':>11}  {'-':>12}  {'-':>9}  NO BUDGET")
            failures.append(f"{name}: {value:.2f} instructions and no budget in the budget file")
            continue
        recorded, budget = budgets[name]
        moved = (value - recorded) / recorded * 100
        diff = (value - budget) / budget * 100
        what = (f"{name}: {value:.2f} instructions, {moved:+.2f}% against the recorded {recorded:.2f}; "
                f"budget {budget:.2f}: {diff:+.2f}%")
        verdict = ""
        if value > budget:
            verdict = "OVER BUDGET"
            failures.append(what)
        elif value < budget * (1 - MARGIN):
            verdict = "gain: lower the budget"
            gains.append(what)
        print(f"{name:<{width}}  {value:12.2f}  {recorded:12.2f}  {moved:+10.2f}%  {budget:12.2f}  {diff:+8.2f}%  "
              f"{verdict}".rstrip())
    for name in budgets:
        if name not in figures:
            failures.append(f"{name}: in the budget file but no longer measured")
    for gain in gains:
        print(f"below budget by more than {MARGIN:.0%}: {gain}; write the gain down with --update "
              "in a commit that says why")
    for failure in failures:
        print(f"FAILED {failure}")
    return len(failures)


def read_callgrind(annotate, path):
    """The costs of a callgrind file, as valgrind's callgrind_annotate adds
    them up, as two dictionaries of instructions: self[(function, file)] for
    the function's own instructions, and calls[(function, file, callee)] for
    what its calls cost, callee included. file is the source file of the
    instructions, which for code the compiler inlined is the header it came
    from (when the program has debug information)."""
    # With the threshold at 100 it lists every function, once for each file
    # its instructions come from, as "COST  *  file:function", and under it
    # "COST  >   file:callee (Nx)" for each callee called from there; either
    # line may end in the object. File names lose the directory it runs in,
    # hence the output file's, which holds no source.
    listing = subprocess.run([annotate, "--inclusive=no", "--tree=calling", "--auto=no",
                              "--threshold=100", "--show-percs=no", path.name], cwd=path.parent,
                             stdout=subprocess.PIPE, check=True, text=True, errors="replace").stdout
    self_costs, call_costs = {}, {}
    # No file name holds a colon. An object is a path or ???, unlike the
    # "[clone .isra.0]" that can end a function name.
    for cost, kind, listed_file, name in re.findall(r"(?m)^ *([\d,]+|\.)  ([*>]) +([^:\n]*):(.*?)(?: \([\d,]+x\))?"
                                                    r"(?: \[(?:/|\?\?\?)[^\]\n]*\])?$", listing):
        cost = 0 if cost == "." else int(cost.replace(",", ""))
        if kind == "*":
            function, file = name, listed_file
            self_costs[(function, file)] = cost
        else:
            # A callee goes by its name alone, whatever file it is listed with.
            call_costs[(function, file, name)] = call_costs.get((function, file, name), 0) + cost
    # What the listing's form leaves unread shows in the sum.
    total = re.search(r"(?m)^ *([\d,]+)  PROGRAM TOTALS$", listing)
    if not total or sum(self_costs.values()) != int(total.group(1).replace(",", "")):
        raise MeasureError(f"the functions callgrind_annotate lists of {path} do not add up to its total")
    return self_costs, call_costs


# The parts of one line. A call to one of these library functions, which the
# compiler cannot inline into the program, is a part of its own; everything
# else the line reader and the walk do, their own instructions and their
# other calls alike, goes to the part that the source file it was inlined
# from names (the innermost one: a stream's own string counts as string code).
CALL_PARTS = [
    (r"^std::basic_ios<char, std::char_traits<char> >::init\(",
     "locale set-up of the two string streams (`basic_ios::init`)"),
    (r"^std::basic_istream<char, std::char_traits<char> >& std::getline<", "the line string: `getline`"),
    (r"^std::ostream::operator<<\(std::basic_streambuf<",
     "copying the rest of the line into the enumerator's stream (`<< streambuf*`)"),
    (r"^std::basic_istream<char, std::char_traits<char> >& std::operator>><char, std::char_traits<char>, "
     r"std::allocator<char> >\(", "extracting the name and each catch (`>> string`, once more than tokens)"),
    (r"^DataToVector::add\(", "collecting the catches (`DataToVector::add`: `push_back` of a copy)"),
]
STREAM_FILES = (r"/(sstream|sstream\.tcc|streambuf|streambuf\.tcc|istream|istream\.tcc|ostream|ostream\.tcc|"
                r"basic_ios\.h|basic_ios\.tcc|ios_base\.h|locale_classes\.h|locale_facets\.h)$")
CONTAINER_FILES = (r"/(basic_string\.h|basic_string\.tcc|char_traits\.h|stl_vector\.h|vector\.tcc|"
                   r"stl_uninitialized\.h|stl_construct\.h|new_allocator\.h|alloc_traits\.h|allocator\.h|move\.h|"
                   r"stl_algobase\.h|stl_iterator\.h|ptr_traits\.h|cpp_type_traits\.h|type_traits)$")
FRAMEWORK_FILES = r"/(patterns|app)/[^/]*$"

# main, the walk over the lines in it, and the reader of one line in the
# walk: each with the function whose cost the next one shows, and the parts
# its own inlined code is put in. Nearly all of a line's cost is in the walk;
# main adds what differs with the winner, whose record it copies.
LINE_READER = "operator>>(std::istream&, horgasz&)"
WALK = "Procedure<horgasz>::run()"
SCOPES = [
    (LINE_READER, None, "reading a line", [
        (STREAM_FILES, "the rest of the two string streams' construction and destruction"),
        (CONTAINER_FILES, "inlined string and vector code: token copies out of `current()`, "
                          "the vector copy of `result()`, moves, frees"),
        (FRAMEWORK_FILES, "the framework's loop, hooks and flags"),
    ]),
    (WALK, LINE_READER, "the walk over the lines", [
        (CONTAINER_FILES, "inlined string and vector code: two copies of each record "
                          "(`current()`), destroying them"),
        (FRAMEWORK_FILES, "the framework's loop and the search"),
    ]),
    ("main", WALK, "main, outside the walk", [
        (r".", "the winner's record, copied, printed and destroyed"),
    ]),
]


def parts_of(function, shown_apart, file_parts, costs):
    """{part: instructions} of everything function does, calls included,
    except its calls to shown_apart."""
    self_costs, call_costs = costs
    entries = [(file, None, cost) for (fn, file), cost in self_costs.items() if fn == function]
    entries += [(file, callee, cost) for (fn, file, callee), cost in call_costs.items()
                if fn == function and callee != shown_apart]
    parts = {}
    for file, callee, cost in entries:
        part = "other"
        if callee is not None:
            part = next((label for pattern, label in CALL_PARTS if re.search(pattern, callee)), part)
        if part == "other" and file:
            part = next((label for pattern, label in file_parts if re.search(pattern, file)), part)
        parts[part] = parts.get(part, 0) + cost
    return parts


def breakdown(annotate, work, counts, budgets):
    """Prints, for every shape, where the instructions of one line go."""
    columns = {}
    for shape in SHAPES:
        short = read_callgrind(annotate, work / f"{shape.name}-{shape.lines}" / "callgrind.out")
        long = read_callgrind(annotate, work / f"{shape.name}-{2 * shape.lines}" / "callgrind.out")
        if not any(file and file.startswith("/") for (_, file) in long[0]):
            raise MeasureError("no source files in the callgrind output: build the program with -g "
                               "(the perf-debuginfo preset; the code is the same)")
        column = {}
        for function, shown_apart, scope, file_parts in SCOPES:
            before = parts_of(function, shown_apart, file_parts, short)
            after = parts_of(function, shown_apart, file_parts, long)
            for part in set(before) | set(after):
                column[(scope, part)] = (after.get(part, 0) - before.get(part, 0)) / shape.lines
        (ir1, c1), (ir2, c2) = counts[(shape.name, shape.lines)], counts[(shape.name, 2 * shape.lines)]
        column[("", "catches a line")] = (c2 - c1) / shape.lines
        column[("", "instructions a line, whole program")] = (ir2 - ir1) / shape.lines
        figure = f"program.{shape.name}.per_line"
        column[("", "the same in the budget file")] = budgets[figure][0] if figure in budgets else float("nan")
        columns[shape.name] = column
    keys = list(dict.fromkeys(key for column in columns.values() for key in column))
    head = [key for key in keys if key[0] == ""]
    body = sorted((key for key in keys if key[0] != ""),
                  key=lambda key: ([scope[2] for scope in SCOPES].index(key[0]), -columns[BREAKDOWN_SHAPE.name].get(key, 0),
                                   key[1]))
    print("| instructions per line | " + " | ".join(name.replace("_", " ") for name in columns) + " |")
    print("|---|" + "---:|" * len(columns))
    for key in head:
        print(f"| {key[1]} | " + " | ".join(f"{column[key]:.2f}" for column in columns.values()) + " |")
    for key in body:
        cells = [f"{column.get(key, 0):.0f}" for column in columns.values()]
        if any(cell not in ("0", "-0") for cell in cells):
            print(f"| {key[0]}: {key[1]} | " + " | ".join(cells) + " |")
    sums = [sum(cost for key, cost in column.items() if key[0] != "") for column in columns.values()]
    print("| sum of the parts | " + " | ".join(f"{total:.0f}" for total in sums) + " |")


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--valgrind", default=shutil.which("valgrind") or "valgrind")
    parser.add_argument("--program", required=True, help="the leghorgasz to measure")
    parser.add_argument("--driver", action="append", default=[], metavar="FIGURE=EXE",
                        help="a driver of bench/perf/ and the figure it measures, without .per_element "
                             "(pattern.counting); repeat for each")
    parser.add_argument("--log-driver", action="append", default=[], metavar="FIGURE=EXE",
                        help="a driver of bench/perf/ that walks a log given as its argument, and the figure "
                             "it measures on each shape's log, without .SHAPE.per_line (enumerator.line)")
    parser.add_argument("--budgets", required=True, type=Path, help="the budget file (bench/perf-budgets.txt)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--update", action="store_true", help="rewrite the budget file from this measurement")
    mode.add_argument("--breakdown", action="store_true", help="print where one line's instructions go")
    parser.add_argument("--repeat", action="store_true", help="measure twice and fail if any count differs")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="callgrind runs at a time (default: the processors this process may use)")
    parser.add_argument("--keep", type=Path, help="keep the logs and callgrind files in this directory")
    args = parser.parse_args()
    if args.jobs < 1:
        parser.error("--jobs wants at least 1")
    for option, given_all, kept in (("--driver", args.driver, "drivers"), ("--log-driver", args.log_driver, "log_drivers")):
        setattr(args, kept, {})
        for given in given_all:
            name, sep, exe = given.partition("=")
            if not sep or not re.fullmatch(r"[a-z]+\.[a-z0-9_]+", name) or not exe:
                example = "enumerator.line" if option == "--log-driver" else "pattern.counting"
                parser.error(f"{option} wants FIGURE=EXE with a FIGURE such as {example}, got {given}")
            # The runs happen in directories of their own.
            getattr(args, kept)[name] = str(Path(exe).resolve())
    args.program = str(Path(args.program).resolve())
    return args


def main():
    args = parse_args()
    # Absolute: callgrind writes its output file from the run's own directory.
    work = args.keep.resolve() if args.keep else Path(tempfile.mkdtemp(prefix="leghorgasz-perf-"))
    try:
        counts = measure(args, work)
        if args.repeat:
            again = measure(args, work / "again")
            differ = [f"{key}: {counts[key][0]} then {again[key][0]}" for key in counts
                      if counts[key] != again[key]]
            for line in differ:
                print(f"FAILED the same run counted differently: {line}")
            if differ:
                return 1
            print(f"every one of the {len(counts)} runs counted the same instructions twice")
        budgets, header = read_budgets(args.budgets) if args.budgets.exists() else ({}, [])
        if args.breakdown:
            # The callgrind_annotate of the valgrind that counted, where it has one.
            beside = Path(args.valgrind).with_name("callgrind_annotate")
            breakdown(str(beside) if beside.exists() else "callgrind_annotate", work, counts, budgets)
            return 0
        figures = figures_from(counts, args)
        if args.update:
            # Every figure is rewritten: say which ones move, and which way,
            # so that a raise recorded along with a gain cannot go unseen.
            for name, value in figures.items():
                if name in budgets and round(value, 2) != budgets[name][0]:
                    recorded = budgets[name][0]
                    way = "RAISED" if value > recorded else "lowered"
                    print(f"{way} {name}: recorded {recorded:.2f}, now {value:.2f} "
                          f"({(value - recorded) / recorded * 100:+.2f}%)")
            write_budgets(args.budgets, header, figures)
            print(f"wrote {len(figures)} figures and their budgets to {args.budgets}")
            budgets, _ = read_budgets(args.budgets)
        print(f"instructions per item, callgrind, GLIBC_TUNABLES={TUNABLES}")
        failures = check(figures, budgets)
        return 1 if failures and not args.update else 0
    except (MeasureError, OSError, ValueError, subprocess.CalledProcessError) as error:
        # 2, not 1: the measuring failed, which says nothing about the budgets.
        print(f"perf.py: {error}", file=sys.stderr)
        return 2
    finally:
        if args.keep is None:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
