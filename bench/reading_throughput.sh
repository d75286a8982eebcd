#!/usr/bin/env bash
# albhed -y (kanji read as kana, then converted) against the readers a user would pick instead,
# kakasi -JH and mecab -Oyomi, on 8 MiB of Japanese prose: medians of interleaved runs, in MB/s.
#   bench/reading_throughput.sh [ALBHED]   (without ALBHED: builds Release in build-release)
#   RUNS=5 sets the runs of each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/deps.sh "${BENCH_PACKAGES[@]}"
if [ $# -ge 1 ]; then
    albhed=$(realpath "$1")
else
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    albhed=$PWD/build-release/cli/albhed
fi
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/part" <<'TEXT'
今日はいい天気なので、友達と一緒に公園へ散歩に出かけました。
駅の近くの新しい本屋で、日本語の文法について書かれた本を三冊買いました。
東京から大阪までは新幹線で約二時間半かかりますが、窓から富士山が見えることもあります。
先生は「明日の授業では漢字の読み方を練習します」と言って、教室を出ていった。
彼女は毎朝六時に起きて、コーヒーを飲みながら新聞を読むのが習慣だそうです。
雨が降り出したので、私たちは近くの喫茶店に入って、しばらく話をしていました。
TEXT
while [ "$(stat -c %s "$work/part")" -lt $((8 << 20)) ]; do
    cat "$work/part" "$work/part" >"$work/more" && mv "$work/more" "$work/part"
done
head -c $((8 << 20)) "$work/part" | sed '$d' >"$work/prose.txt"
size=$(stat -c %s "$work/prose.txt")

declare -A commands=(
    [albhed]="$albhed -y"
    [kakasi]="kakasi -JH -i utf8 -o utf8"
    [mecab]="mecab -Oyomi"
)
declare -A times
for _ in $(seq "$runs"); do
    for tool in albhed kakasi mecab; do
        start=$(date +%s.%N)
        ${commands[$tool]} <"$work/prose.txt" >/dev/null
        end=$(date +%s.%N)
        times[$tool]+="$(echo "$end - $start" | bc -l) "
    done
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
albhed_time=$(echo "${times[albhed]}" | median)
printf '%-8s %10s %10s\n' tool MB/s 'x albhed'
for tool in albhed kakasi mecab; do
    t=$(echo "${times[$tool]}" | median)
    printf '%-8s %10.1f %10.2f\n' "$tool" "$(echo "$size / $t / 1000000" | bc -l)" \
        "$(echo "$t / $albhed_time" | bc -l)"
done
