#!/usr/bin/env bash
# The repository's conventions, checked: the format of every C++ file, the layers' include rules
# and an acyclic target graph, and clang-tidy on the program's sources changed since the merge
# base with main (all of them with --all). Each failure says what to change.
#
#   scripts/lint.sh [--all] [BUILD_DIR]     BUILD_DIR (default build) is a configured build folder
set -uo pipefail
cd "$(dirname "$0")/.."
# File names as they are (the windows' sources have Japanese names), not quoted octal escapes.
git() { command git -c core.quotepath=off "$@"; }

all=false
build=build
for arg in "$@"; do
    case "$arg" in
        --all) all=true ;;
        *) build=$arg ;;
    esac
done

tool() {
    command -v "$1-14" || command -v "$1" || { echo "lint: $1 is missing (scripts/deps.sh)" >&2; exit 2; }
}
clang_format=$(tool clang-format)
clang_tidy=$(tool clang-tidy)
failed=0
fail() {
    echo "lint: $*" >&2
    failed=1
}

# --- Format ---------------------------------------------------------------------------------
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! "$clang_format" --dry-run -Werror "${sources[@]}" 2>/tmp/lint-format.$$; then
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*/  \1/p' /tmp/lint-format.$$ | sort -u >&2
    fail "these files are not formatted: run $clang_format -i on them (the rules are .clang-format)"
fi
rm -f /tmp/lint-format.$$

# --- Layers ---------------------------------------------------------------------------------
# rule FOLDERS PATTERN ADVICE: no file in FOLDERS has an #include line matching PATTERN.
rule() {
    local folders=$1 pattern=$2 advice=$3 hits
    # shellcheck disable=SC2086
    hits=$(git ls-files $folders | grep -E '\.(cpp|h)$' | xargs -r grep -HnE "^#include ($pattern)" || true)
    if [[ -n "$hits" ]]; then
        echo "$hits" | sed 's/^/  /' >&2
        fail "$advice"
    fi
}
qt='<Q|<qt'
rule "app cli convert forms modules reading resources platform/forms platform/win32" "$qt" \
    "only the backend in platform/qt includes Qt: give the platform API what you need"
rule "convert" '"(app|cli|forms|modules|platform|reading|resources)/' \
    "convert/ is the cipher alone and includes nothing of the program"
rule "platform/ansi platform/files platform/profile platform/library" \
    "$qt|\"(app|cli|forms|modules|platform/forms|platform/win32|resources)/" \
    "the file layer knows no window: move the code that needs one up into the platform API"
rule "platform" '"(app|cli|forms|modules|reading|resources)/' \
    "the platform knows nothing of the program: pass what it needs in through the forms API"
rule "cli reading" '"(forms|modules|platform/forms|platform/win32)/' \
    "albhed has no window: use convert/ and the file layer"
rule "app forms modules" '"platform/[a-z0-9_/]*detail/' \
    "the program speaks the platform API only: headers under detail/ are the backend's own"
rule "platform/forms platform/win32" '"platform/(qt|windows)/' \
    "the platform API is the same for every backend: it includes none of them"
rule "app forms modules" '"platform/win32/[a-z_]*\.h"' \
    "the program reaches the Win32 subset through platform/win32/win32.h alone"
rule "app forms modules" '"platform/(seam|testing)/' \
    "the program knows no test seam: a test reaches the platform through platform/testing"
# (platform/[a-rt-z]: every folder of the platform but seam/ itself)
rule "platform/seam" '"(app|cli|convert|forms|modules|reading|resources|platform/[a-rt-z][a-z0-9_]*)/' \
    "the seam is the same for every backend: it includes nothing of the platform"
rule "platform/ansi platform/files platform/profile platform/library platform/forms platform/win32 platform/qt" \
    '"platform/testing/' "only the tests include the recording: the platform tells the seam"

# Each record a module keeps for the whole run starts afresh with the others in a new run.
while read -r record; do
    if ! grep -qE "^ +$record = \{\};" modules/module_state.h; then
        fail "modules keep $record for the whole run: reset it in ResetModuleState" \
            "(modules/module_state.h)"
    fi
done < <(git ls-files 'modules/*.h' | xargs sed -nE 's/^inline [A-Za-z_][A-Za-z0-9_:<>]* ([A-Za-z_][A-Za-z0-9_]*);.*/\1/p')

# The graph of the project's own targets has no cycle.
if [[ -f "$build/CMakeCache.txt" ]]; then
    graph=$(mktemp -d)
    cmake --graphviz="$graph/targets.dot" "$build" >/dev/null
    if ! sed -n 's|.*// \(.*\) -> \(.*\)$|\1 \2|p' "$graph/targets.dot" | tsort >/dev/null 2>"$graph/loop"; then
        sed 's/^/  /' "$graph/loop" >&2
        fail "the targets link in a cycle: merge the targets that call each other, or move the" \
            "shared code into a target below both"
    fi
    rm -rf "$graph"
else
    fail "no configured build folder $build: the target graph and clang-tidy need one" \
        "(cmake -S . -B $build -G Ninja)"
fi

# --- clang-tidy -----------------------------------------------------------------------------
program='^(app|cli|convert|forms|modules|platform|reading)/.*\.cpp$'
# Built by the Windows build alone: no compile command here.
windows_only='_windows\.cpp$|^platform/windows/'
if $all; then
    mapfile -t tidy < <(git ls-files | grep -E "$program" | grep -vE "$windows_only")
else
    # On a fresh clone of main the merge base is HEAD itself: nothing has changed.
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    if [[ -n "$base" ]]; then
        mapfile -t tidy < <({ git diff --name-only --diff-filter=d "$base"; git ls-files --others --exclude-standard; } |
                             grep -E "$program" | grep -vE "$windows_only" | sort -u)
    else
        tidy=()
    fi
fi
if [[ ${#tidy[@]} -gt 0 && -f "$build/compile_commands.json" ]]; then
    if ! printf '%s\n' "${tidy[@]}" |
            xargs -P"$(nproc)" -n2 "$clang_tidy" -p "$build" --quiet 2>/dev/null >/tmp/lint-tidy.$$; then
        sed 's/^/  /' /tmp/lint-tidy.$$ >&2
        fail "clang-tidy found faults (the checks are .clang-tidy): fix them, or where a check is" \
            "wrong for a line say why in a NOLINT(check) comment"
    fi
    rm -f /tmp/lint-tidy.$$
fi

if [[ $failed -eq 0 ]]; then
    echo "lint: format, layers and clang-tidy (${#tidy[@]} files) pass"
fi
exit $failed
