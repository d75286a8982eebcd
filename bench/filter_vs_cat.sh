#!/usr/bin/env bash
# albhed against cat, in one run: the time ratio on three kinds of 48 MiB input (random hiragana
# lines, ASCII lines, Japanese prose: half hiragana, a third kanji, katakana and punctuation),
# -e cp932 against UTF-8 on the same prose, albhed | cat against cat | cat, and the start-up on
# a 1 KiB input. Runs of the tools compared are interleaved and the medians compared, so that
# other work on the machine weighs on both alike.
#   bench/filter_vs_cat.sh [ALBHED]   (without ALBHED: builds Release in build-release)
#   RUNS=11 sets the runs per 48 MiB measure, STARTS=200 the starts per start-up measure.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ge 1 ]; then
    albhed=$(realpath "$1")
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    albhed=$PWD/build-release/cli/albhed
fi
runs=${RUNS:-11}
starts=${STARTS:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 48 copies of 1 MiB of lines of 20 to 79 letters drawn from the given lists, one in eight with a
# bracketed passage: generate "LETTERS|WIDTH|WEIGHT|..." OPENER CLOSER. Each list is a string
# of letters of one byte length. The generator is its own (MINSTD), so every awk writes the same
# bytes.
generate() {
    LC_ALL=C awk -v bytes=$((1 << 20)) -v spec="$1" -v opener="$2" -v closer="$3" 'BEGIN {
        k = split(spec, parts, "|")
        for (p = 1; p <= k; p += 3) {
            lists[++m] = parts[p]; width[m] = parts[p + 1]; weight[m] = parts[p + 2]
            total_weight += parts[p + 2]
        }
        x = 20240601
        while (total < bytes) {
            x = (x * 48271) % 2147483647; len = 20 + x % 60
            x = (x * 48271) % 2147483647; quoted = x % 8 == 0
            line = ""
            for (i = 0; i < len; i++) {
                if (quoted && i == int(len / 3)) line = line opener
                if (quoted && i == int(2 * len / 3)) line = line closer
                x = (x * 48271) % 2147483647; w = x % total_weight
                for (j = 1; w >= weight[j]; j++) w -= weight[j]
                n = length(lists[j]) / width[j]
                x = (x * 48271) % 2147483647
                line = line substr(lists[j], width[j] * (x % n) + 1, width[j])
            }
            if (total + length(line) + 1 > bytes) break
            print line
            total += length(line) + 1
        }
    }' >"$work/part"
    for _ in $(seq 48); do cat "$work/part"; done
}
hiragana="あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろ\
わをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ"
kanji="日本語文字変換漢字東京大阪時間会社自分今年手紙電話言葉学校先生名前水曜天気新聞仕事"
katakana="アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモラリルレロンー"
punctuation="、。・！？（）"
generate "$hiragana|3|1" 「 」 >"$work/hiragana.txt"
generate "abcdefghijklmnopqrstuvwxyz     ,.ABCDEFGHIJ0123456789|1|1" [ ] >"$work/ascii.txt"
generate "$hiragana|3|15|$kanji|3|10|$katakana|3|3|$punctuation|3|2" 「 」 >"$work/prose.txt"
iconv -f UTF-8 -t CP932 "$work/prose.txt" >"$work/prose-cp932.txt"
LC_ALL=C awk '{ if (t + length($0) + 1 > 1024) exit; print; t += length($0) + 1 }' \
    "$work/prose.txt" >"$work/small.txt"
iconv -f UTF-8 -t CP932 "$work/small.txt" >"$work/small-cp932.txt"

# Katakana of the prose come back from albhed -r as hiragana, so only the others round-trip.
for f in hiragana ascii; do
    "$albhed" <"$work/$f.txt" | "$albhed" -r | cmp -s - "$work/$f.txt" ||
        { echo "albhed -r did not undo albhed on $f" >&2; exit 1; }
done
"$albhed" -e cp932 <"$work/prose-cp932.txt" | iconv -f CP932 -t UTF-8 |
    cmp -s - <("$albhed" <"$work/prose.txt") ||
    { echo "albhed -e cp932 and albhed differ" >&2; exit 1; }

# The median time in seconds of each shell command, run n times in turn: median N CMD1 CMD2...
# Prints one median per command.
median() {
    local n=$1
    shift
    local -a cmds=("$@") times
    local r c start
    for ((r = 0; r < n; r++)); do
        for c in "${!cmds[@]}"; do
            start=$EPOCHREALTIME
            eval "${cmds[$c]}"
            times[$c]+="$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }') "
        done
    done
    for c in "${!cmds[@]}"; do
        tr ' ' '\n' <<<"${times[$c]}" | sed '/^$/d' | sort -g | awk '{ t[NR] = $1 }
            END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
    done
}

# ratio NAME N CMD BASE: prints both medians and their ratio.
ratio() {
    local name=$1 n=$2
    local -a m
    mapfile -t m < <(median "$n" "$3" "$4")
    awk -v name="$name" -v a="${m[0]}" -v b="${m[1]}" \
        'BEGIN { printf "%-34s %9.2f ms %9.2f ms %7.2f\n", name, a * 1000, b * 1000, a / b }'
}

echo "48 MiB inputs, medians of $runs interleaved runs, output to /dev/null; start-up: $starts starts"
printf '%-34s %12s %12s %7s\n' measure time base ratio
for f in hiragana ascii prose; do
    ratio "albhed / cat, $f" "$runs" "\"$albhed\" <\"$work/$f.txt\" >/dev/null" \
        "cat <\"$work/$f.txt\" >/dev/null"
done
ratio "albhed -r / cat, hiragana" "$runs" "\"$albhed\" -r <\"$work/hiragana.txt\" >/dev/null" \
    "cat <\"$work/hiragana.txt\" >/dev/null"
ratio "albhed -k / cat, prose" "$runs" "\"$albhed\" -k <\"$work/prose.txt\" >/dev/null" \
    "cat <\"$work/prose.txt\" >/dev/null"
# The same characters in both files, so the ratio of times is the ratio per character.
ratio "-e cp932 / utf-8, prose" "$runs" \
    "\"$albhed\" -e cp932 <\"$work/prose-cp932.txt\" >/dev/null" \
    "\"$albhed\" <\"$work/prose.txt\" >/dev/null"
ratio "albhed | cat / cat | cat, hiragana" "$runs" \
    "\"$albhed\" <\"$work/hiragana.txt\" | cat >/dev/null" \
    "cat <\"$work/hiragana.txt\" | cat >/dev/null"
ratio "start-up on 1 KiB / cat" "$starts" "\"$albhed\" <\"$work/small.txt\" >/dev/null" \
    "cat <\"$work/small.txt\" >/dev/null"
ratio "start-up -e cp932 on 1 KiB / cat" "$starts" \
    "\"$albhed\" -e cp932 <\"$work/small-cp932.txt\" >/dev/null" \
    "cat <\"$work/small-cp932.txt\" >/dev/null"
