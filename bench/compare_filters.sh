#!/usr/bin/env bash
# Converts one 48 MiB file of hiragana lines with albhed and with other kana filters, and prints
# each one's wall time (best of a few runs), throughput and peak resident memory.
#   bench/compare_filters.sh [ALBHED]   (without ALBHED: builds Release in build-release)
# Output goes to /dev/null, so the figures are each tool's own work. A missing tool is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
if [ $# -ge 1 ]; then
    albhed=$1
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    albhed=build-release/cli/albhed
fi
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/input.txt

# Random hiragana lines of 20 to 79 letters, one in eight with a 「…」 passage. The generator is
# its own (MINSTD), so every awk writes the same bytes.
LC_ALL=C awk -v bytes=$((48 << 20)) 'BEGIN {
    kana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ" \
           "わをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ"
    n = length(kana) / 3
    x = 20240601
    while (total < bytes) {
        x = (x * 48271) % 2147483647; len = 20 + x % 60
        x = (x * 48271) % 2147483647; quoted = x % 8 == 0
        line = ""
        for (i = 0; i < len; i++) {
            if (quoted && i == int(len / 3)) line = line "「"
            if (quoted && i == int(2 * len / 3)) line = line "」"
            x = (x * 48271) % 2147483647
            line = line substr(kana, 3 * (x % n) + 1, 3)
        }
        if (total + length(line) + 1 > bytes) break
        print line
        total += length(line) + 1
    }
}' >"$input"
size=$(stat -c %s "$input")

# The pass round-trips and keeps every byte count.
"$albhed" <"$input" >"$work/out"
[ "$(stat -c %s "$work/out")" -eq "$size" ] || { echo "albhed changed the length" >&2; exit 1; }
"$albhed" -r <"$work/out" | cmp -s - "$input" || { echo "albhed -r did not undo albhed" >&2; exit 1; }

now() { date +%s%N; }

echo "input: $size bytes of hiragana lines ($(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1048576 }') MiB), best of $runs runs, output to /dev/null"
printf '%-8s %10s %10s %14s %12s\n' tool seconds MiB/s "peak RSS MiB" "x albhed"
albhed_ns=
measure() {
    local name=$1
    shift
    if ! command -v "$1" >/dev/null; then
        printf '%-8s missing, skipped\n' "$name"
        return
    fi
    local best= start ns
    for _ in $(seq "$runs"); do
        start=$(now)
        "$@" <"$input" >/dev/null
        ns=$(($(now) - start))
        if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
    done
    /usr/bin/time -f %M -o "$work/rss" "$@" <"$input" >/dev/null
    [ -n "$albhed_ns" ] || albhed_ns=$best
    awk -v ns="$best" -v size="$size" -v kb="$(cat "$work/rss")" -v base="$albhed_ns" \
        -v name="$name" 'BEGIN {
            printf "%-8s %10.4f %10.0f %14.1f %12.1f\n", name, ns / 1e9,
                   size / 1048576 / (ns / 1e9), kb / 1024, ns / base
        }'
}
measure albhed "$albhed"
measure albhed-r "$albhed" -r
measure nkf nkf -W -w --katakana
measure uconv uconv -f UTF-8 -t UTF-8 -x Hiragana-Katakana
measure kakasi kakasi -i utf8 -o utf8 -HK
measure cat cat
