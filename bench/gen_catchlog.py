#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
"""Writes a seeded, realistic catch log of about SIZE megabytes to standard output.

usage: gen_catchlog.py SIZE_MB [SEED]

One angler per line: a name, then 0 to 30 catches from a list of fish, now and
then a blank line, mixed spaces and tabs. The same size and seed give the same
bytes.
"""
import random
import sys

NAMES = ["Ágnes", "Bálint", "Csenge", "Dénes", "Éva", "Gergő", "Hajnalka", "Írisz", "Jenő",
         "Kálmán", "Lőrinc", "Márta", "Nándor", "Orsolya", "Pál", "Rozália", "Sándor", "Tímea",
         "Ubul", "Vilma", "Zoltán", "Zsófi"]
FISH = ["ponty", "csuka", "süllő", "harcsa", "keszeg", "kárász", "amur", "compó", "balin",
        "sügér", "angolna", "busa", "pisztráng", "márna", "domolykó"]


def main() -> None:
    size = int(float(sys.argv[1]) * 1_000_000)
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    # A pool of distinct lines, drawn from at random, keeps generation fast
    # while the file stays varied.
    pool = []
    for i in range(4096):
        if i % 97 == 0:
            pool.append(b"\n")
            continue
        name = f"{rng.choice(NAMES)}_{i}"
        catches = [rng.choice(FISH) for _ in range(rng.randint(0, 30))]
        sep = "\t" if i % 5 == 0 else " "
        pool.append((sep.join([name] + catches) + "\n").encode())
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


if __name__ == "__main__":
    main()
