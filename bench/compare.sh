#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# Whole-program comparison: the Release leghorgasz against a plain -O2 build of
# the same sources and against the awk and Python one-liners a user would
# write for the same ranking rule, on seeded catch logs of 1, 10 and 100 MB.
#
# usage: bench/compare.sh [--1g] [--runs N] [--long-line]
#   --1g         also run on a 1 GB log (about 40 s to generate, 1 GB of disk)
#   --runs N     timed runs per program and size (default 5; the median is shown)
#   --long-line  instead, measure peak memory per byte of one very long line:
#                one long name, a short name and one long catch, or a short
#                name and one-byte catches
#
# Needs hyperfine, mawk, python3 and GNU time (/usr/bin/time). Generated logs
# are kept in build/bench-data and reused.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=(1 10 100)
runs=5
mode=compare
while [ $# -gt 0 ]; do
    case $1 in
        --1g) sizes+=(1000) ;;
        --runs) runs=$2; shift ;;
        --long-line) mode=long-line ;;
        *) echo "usage: bench/compare.sh [--1g] [--runs N] [--long-line]" >&2; exit 2 ;;
    esac
    shift
done
for tool in hyperfine mawk python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "compare.sh: $tool is needed" >&2; exit 2; }
done

# The Release build (what the run and bench presets make) and, side by side, a
# plain -O2 build of the same sources with default linking.
cmake --preset bench >/dev/null
cmake --build --preset bench --target leghorgasz >/dev/null
release=$root/build/bench/leghorgasz
cmake -S "$root" -B "$root/build/plain-O2" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS=-O2 \
    -DLEGHORGASZ_BUILD_TESTS=OFF -DLEGHORGASZ_INSTALL=OFF >/dev/null
cmake --build "$root/build/plain-O2" --target leghorgasz >/dev/null
plain=$root/build/plain-O2/leghorgasz

data=$root/build/bench-data
mkdir -p "$data"

peak_kib() { # peak resident set of a command run in directory $1, in KiB
    (cd "$1" && /usr/bin/time -f %M -o "$data/rss" "${@:2}" >/dev/null) && cat "$data/rss"
}

if [ "$mode" = long-line ]; then
    printf '%-28s %12s %14s %14s\n' "line" "bytes" "peak RSS KiB" "RSS / byte"
    base=$(mktemp -d)
    trap 'rm -rf "$base"' EXIT
    printf 'A x\n' > "$base/adatok.txt"
    floor=$(peak_kib "$base" "$release")
    printf '%-28s %12d %14d %14s\n' "baseline (one short line)" 4 "$floor" "-"
    for mb in 16 64; do
        bytes=$((mb * 1024 * 1024))
        # The long token as the name, the long token as the one catch after
        # a short name, and the line as one-byte catches.
        for shape in name catch catches; do
            dir=$data/long-$shape-${mb}M
            mkdir -p "$dir"
            case $shape in
                name) line="b'N' * $bytes" label="one long name" ;;
                catch) line="b'N ' + b'c' * $bytes" label="name, one long catch" ;;
                catches) line="b'N' + b' c' * ($bytes // 2)" label="name, one-byte catches" ;;
            esac
            [ -f "$dir/adatok.txt" ] || python3 -c "import sys; sys.stdout.buffer.write($line + b'\n')" > "$dir/adatok.txt"
            size=$(stat -c %s "$dir/adatok.txt")
            kib=$(peak_kib "$dir" "$release")
            printf '%-28s %12d %14d %14.1f\n' "$label, ${mb} MiB" "$size" "$kib" \
                "$(python3 -c "print(($kib - $floor) * 1024 / $size)")"
        done
    done
    exit 0
fi

awk_rank='{ gsub(/[\t\v\f\r]/, " "); if (NF > 0) name = $1; n = NF > 0 ? NF - 1 : 0; if (NR == 1 || n > best) { best = n; who = name } } END { if (NR == 0) exit 1; print who, best }'
python_rank='import sys
best = -1; name = who = b""
for line in open("adatok.txt", "rb"):
    t = line.split()
    if t: name = t[0]
    n = len(t) - 1 if t else 0
    if n > best: best, who = n, name
if best < 0: sys.exit(1)
sys.stdout.buffer.write(who + b" %d\n" % best)'

results=$data/results.tsv
: > "$results"
for mb in "${sizes[@]}"; do
    dir=$data/${mb}MB
    mkdir -p "$dir"
    [ -f "$dir/adatok.txt" ] || python3 "$root/bench/gen_catchlog.py" "$mb" 1 > "$dir/adatok.txt"
    bytes=$(stat -c %s "$dir/adatok.txt")

    # All four must agree before any is timed.
    want=$(cd "$dir" && "$release")
    for got in "$(cd "$dir" && "$plain")" "$(cd "$dir" && mawk "$awk_rank" adatok.txt)" \
               "$(cd "$dir" && python3 -c "$python_rank")"; do
        if [ "$got" != "$want" ]; then
            echo "compare.sh: ${mb} MB: the programs disagree: '$want' and '$got'" >&2
            exit 1
        fi
    done
    echo "${mb} MB: every program prints '$want'" >&2

    (cd "$dir" && hyperfine --style none --runs "$runs" --warmup 1 --export-json "$data/run.json" \
        -n release "$release" -n plain-O2 "$plain" \
        -n mawk "mawk '$awk_rank' adatok.txt" \
        -n python "python3 -c '$python_rank'" >/dev/null)
    python3 - "$data/run.json" "$mb" "$bytes" >> "$results" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["results"]
for r in runs:
    print(sys.argv[2], sys.argv[3], r["command"], r["median"], sep="\t")
PY
    for name in release plain-O2 mawk python; do
        case $name in
            release) kib=$(peak_kib "$dir" "$release") ;;
            plain-O2) kib=$(peak_kib "$dir" "$plain") ;;
            mawk) kib=$(peak_kib "$dir" mawk "$awk_rank" adatok.txt) ;;
            python) kib=$(peak_kib "$dir" python3 -c "$python_rank") ;;
        esac
        printf '%s\t%s\t%s\n' "$mb" "$name" "$kib" >> "$data/rss.tsv.$$"
    done
done

python3 - "$results" "$data/rss.tsv.$$" <<'PY'
import sys
rows = [l.rstrip("\n").split("\t") for l in open(sys.argv[1])]
rss = {(m, n): int(k) for m, n, k in (l.split() for l in open(sys.argv[2]))}
times = {(m, c): float(t) for m, _, c, t in rows}
sizes = sorted({m for m, *_ in rows}, key=float)
print(f"{'size':>7} {'program':<9} {'median s':>9} {'MB/s':>8} {'vs plain-O2':>12} {'vs mawk':>8} {'vs python':>10} {'peak RSS MiB':>13}")
for m in sizes:
    size_bytes = int(next(b for mm, b, *_ in rows if mm == m))
    for prog in ("release", "plain-O2", "mawk", "python"):
        t = times[(m, prog)]
        ratio = lambda other: times[(m, other)] / t
        print(f"{m + ' MB':>7} {prog:<9} {t:9.3f} {size_bytes / 1e6 / t:8.1f} {ratio('plain-O2'):11.2f}x "
              f"{ratio('mawk'):7.2f}x {ratio('python'):9.2f}x {rss[(m, prog)] / 1024:13.1f}")
PY
rm -f "$data/rss.tsv.$$"

# hyperfine times one program after the other, so a machine whose speed
# drifts skews the ratio of two close builds; alternating them does not.
largest=$(printf '%s\n' "${sizes[@]}" | sort -n | tail -n 1)
(cd "$data/${largest}MB" && python3 - "$release" "$plain" "$largest" "$((runs * 3))" <<'PY'
import statistics, subprocess, sys, time
release, plain, size, pairs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
times = {release: [], plain: []}
for i in range(pairs):
    for prog in ((release, plain) if i % 2 == 0 else (plain, release)):
        start = time.perf_counter()
        subprocess.run([prog], stdout=subprocess.DEVNULL, check=True)
        times[prog].append(time.perf_counter() - start)
r, p = statistics.median(times[release]), statistics.median(times[plain])
print(f"release vs plain-O2, alternating runs on {size} MB: {p / r:.2f}x "
      f"(medians {r:.3f} s and {p:.3f} s over {pairs} pairs)")
PY
)
