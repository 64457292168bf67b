#!/bin/sh
# SPDX-FileCopyrightText: 2026 The leghorgasz authors
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine: wine-run.sh WINEPREFIX PROGRAM [ARGS...]
# The Windows build's CMAKE_CROSSCOMPILING_EMULATOR. The prefix, a directory
# of the build tree, is made at the first run, under a lock (CTest starts
# several runs at a time), with wine's messages about it kept out of the
# program's standard error, in WINEPREFIX.log; WINEPREFIX/ready marks it made
# (inside it, so that a prefix removed is made again).
# A wineserver is started that outlives each program by WINE_RUN_LINGER
# seconds (default 30): starting one for every program costs seconds a run,
# and this one still ends by itself when the runs stop. No display is needed.
set -eu
WINEPREFIX=$1
shift
WINEDEBUG=-all
# No prompt to install wine's Mono or Gecko, which no test needs.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
if [ ! -f "$WINEPREFIX/ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # wineboot makes the prefix; the wineserver that it started ends once
    # the prefix is complete.
    # shellcheck disable=SC2016 # the inner shell expands them
    flock "$WINEPREFIX.lock" sh -c '
        if [ ! -f "$WINEPREFIX/ready" ]; then
            "$1" wineboot --init && "$2" -w && touch "$WINEPREFIX/ready"
        fi' sh "$wine" "$wineserver" >>"$WINEPREFIX.log" 2>&1
fi
# Fails, harmlessly, when a wineserver for the prefix is running already.
"$wineserver" -p"${WINE_RUN_LINGER:-30}" 2>/dev/null || true
exec "$wine" "$@"
