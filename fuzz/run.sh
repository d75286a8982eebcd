#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs them side by side for SECONDS
# seconds each: fuzz/run.sh SECONDS. Corpora stay in build-fuzz/corpus, crashes go to
# build-fuzz/crashes, each target's output to build-fuzz/NAME.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS}
source scripts/packages.sh
scripts/deps.sh "${FUZZ_PACKAGES[@]}"
dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DMOJI_FUZZ=ON >/dev/null
fi
targets=(fuzz_profile fuzz_codec fuzz_lines fuzz_filter)
cmake --build "$dir" --target "${targets[@]}"
mkdir -p "$dir/crashes"

# A few files of the kinds the program meets, to start from.
seed() {
    mkdir -p "$dir/corpus/$1"
    printf '%b' "$3" >"$dir/corpus/$1/$2"
}
# fuzz_profile takes section, key and value each ended by a backslash and another character.
seed fuzz_profile settings '\x90\xdd\x92\xe8\\;k\\;1\\;[\x90\xdd\x92\xe8]\r\n\x82\xa0\x82\xc9\x82\xdf=1\r\nk=0\r\n[\x88\xca\x92u\x8f\xee\x95\xf1]\r\nFrmTop=-30\r\n'
seed fuzz_profile mixed 's\\;k\\;"v"\\;; c\n[s]\nk = 1\r[t]\r\nx=\x83\x5d\n'
seed fuzz_codec kana '\x82\xa0\x83\x41\x83\x5c\x81\x60\x87\x40\xfa\x40\xb1\x81'
seed fuzz_lines utf8 '\xef\xbb\xbf\xe3\x81\x82\r\n\xf0\x9f\x98\x80\r'
seed fuzz_lines utf16 '\xff\xfeB0\r\x00\n\x00'
seed fuzz_lines cp932 '\x82\xa0\r\n\x82\xa2\n\r'
# fuzz_filter takes an options byte and two bytes of the cut before the text.
seed fuzz_filter utf8 '\x00\x05\x00\xe3\x81\x8b\xe3\x80\x8c\xe3\x81\x82\xe3\x80\x8dabc[x]\xef\xbc\xbb\xe3\x82\xa2\n'
# Longer than two vector windows of 64 bytes, with kana, brackets and a window of ASCII alone.
seed fuzz_filter windows '\x00\x47\x00かきくけこ「さしすせそ」たちつてと漢字なにぬねの『はひ』ふへほ［まみ］むめもアイウエオ\nabcdefghijklmnopqrstuvwxyz[0123456789]ABCDEFGHIJKLMNOPQRSTUVWXYZらりるれろ【わ】をん'
seed fuzz_filter cp932 '\x03\x02\x00\x82\xa9\x81\x75\x82\xa0\x81\x76\x83\x41[x]\x85\x40'
# The same in code page 932, longer than two windows.
seed fuzz_filter cp932-windows '\x00\x47\x00\x82\xa9\x82\xab\x82\xad\x82\xaf\x82\xb1\x81u\x82\xb3\x82\xb5\x82\xb7\x82\xb9\x82\xbb\x81v\x82\xbd\x82\xbf\x82\xc2\x82\xc4\x82\xc6\x8a\xbf\x8e\x9a\x93\xfa\x96{\x8c\xea\x82\xc8\x82\xc9\x82\xca\x82\xcb\x82\xcc\x81w\x82\xcd\x82\xd0\x81x\x82\xd3\x82\xd6\x82\xd9\x81m\x82\xdc\x82\xdd\x81n\x82\xde\x82\xdf\x82\xe0\x83A\x83C\x83E\x83G\x83I\x88\x9f\x98b\x0aabc[x]\xb6\xc5\x82\xe7\x82\xe8\x82\xe9\x82\xea\x82\xeb\x81y\x82\xed\x81z\x82\xf0\x82\xf1'

pids=()
for t in "${targets[@]}"; do
    "$dir/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/crashes/$t-" "$dir/corpus/$t" >"$dir/$t.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${targets[$i]}: no crash; $(tail -n 1 "$dir/${targets[$i]}.log")"
    else
        echo "${targets[$i]}: FAILED, see $dir/${targets[$i]}.log and $dir/crashes"
        status=1
    fi
done
exit $status
