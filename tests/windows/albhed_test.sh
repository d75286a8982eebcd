#!/usr/bin/env bash
# albhed.exe as a process under Wine: albhed_test.sh ALBHED_EXE VERSION. Each case gives the command line,
# standard input, and the output and status it wants; prints what differs and fails.
set -uo pipefail
albhed=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0

# expect NAME STATUS OUTPUT INPUT ARGS...: OUTPUT and INPUT are printf formats.
expect() {
    local name=$1 status=$2 output=$3 input=$4
    shift 4
    printf "$input" >"$work/stdin"
    wine "$albhed" "$@" <"$work/stdin" >"$work/stdout" 2>"$work/stderr"
    local code=$? got want
    got=$(od -An -tx1 -v "$work/stdout")
    want=$(printf "$output" | od -An -tx1 -v)
    if [ "$got" != "$want" ] || [ "$code" != "$status" ]; then
        echo "FAILED $name: status $code (want $status)"
        echo "  got:  $got"
        echo "  want: $want"
        sed 's/^/  stderr: /' "$work/stderr"
        failed=1
    fi
}

# A file name that code page 932 cannot hold comes through the wide command line whole.
printf 'か「き\n' >'ü😀.txt'
printf 'か\n' >b.txt

expect to-albhed 0 'アチルテヨ「あいう」ラキヌヘホ\n' 'かきくけこ「あいう」さしすせそ\n'
expect reverse 0 'かきくけこ「あいう」さしすせそ\n' 'アチルテヨ「あいう」ラキヌヘホ\n' -r
expect katakana 0 'アサアハコ「カナ」\n' 'カタカナも「カナ」\n' -k
# Bytes, not text: CR LF, a lone CR and Ctrl+Z pass as they are.
expect binary 0 'ア\r\nチ\r\x1aル' 'か\r\nき\r\x1aく'
expect cp932 0 '\x83\x41\r\n' '\x82\xa9\r\n' -e cp932
expect cp932-reverse 0 '\x82\xa9\n' '\x83\x41\n' -r -ecp932
expect invalid-utf8 1 'ア\xff' 'か\xff'
expect wide-file-name 0 'ア「き\nか\n' '' 'ü😀.txt' b.txt
expect each 0 'ア「き\nア\n' '' --each 'ü😀.txt' b.txt
expect stdin-between-files 0 'ア「き\nく\nか\n' 'く\n' 'ü😀.txt' - b.txt
expect missing-file 1 'ア\n' '' missing.txt b.txt
expect unknown-option 2 '' '' -x
expect no-encoding 2 '' '' -e
expect yomi-without-analyser 1 '' '今日\n' -y
grep -q 'Windows' "$work/stderr" || { echo "FAILED yomi-without-analyser: no word of Windows"; failed=1; }
# Text, not bytes, before the streams are bytes: the system's line end.
expect version 0 "albhed $version\\r\\n" '' --version

# A reader that goes away ends albhed quietly and well.
head -c 3000000 /dev/zero | tr '\0' 'a' >big.txt
wine "$albhed" big.txt 2>"$work/stderr" | head -c 1 >/dev/null
code=${PIPESTATUS[0]}
if [ "$code" != 0 ] || [ -s "$work/stderr" ]; then
    echo "FAILED closed-pipe: status $code"
    sed 's/^/  stderr: /' "$work/stderr"
    failed=1
fi
exit "$failed"
