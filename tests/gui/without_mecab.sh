#!/bin/sh
# Runs a command with MeCab hidden by a mount of nothing over its library, as on a machine without
# it. Status 77 (skipped) where no mount namespace can be made.
unshare -m true 2>/dev/null || exit 77
exec unshare -m sh -c '
for lib in $(ldconfig -p | sed -n "s/.*libmecab\.so\.2 .*=> //p"); do
    mount --bind /dev/null "$lib" || exit 1
done
exec "$@"' sh "$@"
