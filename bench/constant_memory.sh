#!/usr/bin/env bash
# Pipes GiB of kana text (default 10) through albhed and prints its peak resident memory; fails
# when that reaches 16 MiB or when bytes went missing.
#   bench/constant_memory.sh [GIB] [ALBHED]
set -euo pipefail
cd "$(dirname "$0")/.."
gib=${1:-10}
albhed=${2:-build-release/cli/albhed}
[ -x "$albhed" ] || scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
rss=$(mktemp)
trap 'rm -f "$rss"' EXIT

line='かきくけこ「あいう」さしすせそたちつてとなにぬねのはひふへほ【まみむ」めもやゆよらりるれろ'
length=$(($(printf '%s\n' "$line" | wc -c)))
lines=$(((gib << 30) / length))
start=$(date +%s%N)
out=$({ yes "$line" || true; } | head -n "$lines" | /usr/bin/time -f %M -o "$rss" "$albhed" | wc -c)
ns=$(($(date +%s%N) - start))
echo "in: $((lines * length)) bytes, out: $out bytes, $(awk -v ns=$ns 'BEGIN { printf "%.1f", ns / 1e9 }') s," \
    "albhed peak RSS: $(awk -v kb="$(cat "$rss")" 'BEGIN { printf "%.1f", kb / 1024 }') MiB"
[ "$out" -eq $((lines * length)) ]
[ "$(cat "$rss")" -lt $((16 * 1024)) ]
