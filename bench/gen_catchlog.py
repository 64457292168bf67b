#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
"""Writes a seeded catch log to standard output.

usage: gen_catchlog.py SIZE_MB [SEED]
       gen_catchlog.py --lines N [--catches LO-HI] [--seed SEED]

The first form writes a realistic log of about SIZE megabytes: one angler per
line, a name, then 0 to 30 catches from a list of fish, now and then a blank
line, mixed spaces and tabs.

The second form writes exactly N lines of one shape, each with LO to HI
catches (default 0-30) and no blank lines, for measurements that divide by
the number of lines or catches. Its first N lines are the same for any
larger N with the same shape and seed, so two logs differ only in the lines
the longer one adds.

Either way the same arguments give the same bytes; the seed defaults to 1.
"""
import argparse
import random
import sys

NAMES = ["Ágnes", "Bálint", "Csenge", "Dénes", "Éva", "Gergő", "Hajnalka", "Írisz", "Jenő",
         "Kálmán", "Lőrinc", "Márta", "Nándor", "Orsolya", "Pál", "Rozália", "Sándor", "Tímea",
         "Ubul", "Vilma", "Zoltán", "Zsófi"]
FISH = ["ponty", "csuka", "süllő", "harcsa", "keszeg", "kárász", "amur", "compó", "balin",
        "sügér", "angolna", "busa", "pisztráng", "márna", "domolykó"]


def angler_line(rng: random.Random, i: int, lo: int, hi: int) -> bytes:
    """Line number i: a name, lo to hi catches, tab-separated on every fifth line."""
    name = f"{rng.choice(NAMES)}_{i}"
    catches = [rng.choice(FISH) for _ in range(rng.randint(lo, hi))]
    sep = "\t" if i % 5 == 0 else " "
    return (sep.join([name] + catches) + "\n").encode()


def write_sized(size_mb: float, seed: int) -> None:
    size = int(size_mb * 1_000_000)
    rng = random.Random(seed)
    # A pool of distinct lines, drawn from at random, keeps generation fast
    # while the file stays varied.
    pool = []
    for i in range(4096):
        if i % 97 == 0:
            pool.append(b"\n")
            continue
        pool.append(angler_line(rng, i, 0, 30))
    out = sys.stdout.buffer
    written = 0
    chunk = []
    while written < size:
        line = pool[rng.randrange(len(pool))]
        chunk.append(line)
        written += len(line)
        if len(chunk) == 4096:
            out.write(b"".join(chunk))
            chunk.clear()
    out.write(b"".join(chunk))


def write_lines(lines: int, lo: int, hi: int, seed: int) -> None:
    # Every line is drawn afresh, in order, so a log is a prefix of a longer one.
    rng = random.Random(seed)
    out = sys.stdout.buffer
    for i in range(lines):
        out.write(angler_line(rng, i, lo, hi))


def catch_range(text: str) -> tuple:
    lo, _, hi = text.partition("-")
    bounds = (int(lo), int(hi or lo))
    if bounds[0] < 0 or bounds[0] > bounds[1]:
        raise argparse.ArgumentTypeError(f"not a range LO-HI with 0 <= LO <= HI: {text}")
    return bounds


def main() -> None:
    parser = argparse.ArgumentParser(description="Writes a seeded catch log to standard output.")
    parser.add_argument("size_mb", nargs="?", type=float, help="about this many megabytes of realistic log")
    parser.add_argument("seed", nargs="?", type=int, help="the seed (default 1)")
    parser.add_argument("--lines", type=int, help="exactly this many lines of one shape instead")
    parser.add_argument("--catches", type=catch_range, default=(0, 30), help="with --lines: LO-HI catches a line")
    parser.add_argument("--seed", dest="seed_option", type=int, help="the seed (default 1)")
    args = parser.parse_args()
    seed = args.seed_option if args.seed_option is not None else args.seed if args.seed is not None else 1
    if (args.size_mb is None) == (args.lines is None):
        parser.error("give either SIZE_MB or --lines N")
    if args.lines is not None and args.lines < 0:
        parser.error("--lines wants a number of lines, 0 or more")
    if args.lines is None and "--catches" in " ".join(sys.argv[1:]):
        parser.error("--catches goes with --lines")
    if args.lines is not None:
        write_lines(args.lines, *args.catches, seed)
    else:
        write_sized(args.size_mb, seed)


if __name__ == "__main__":
    main()
