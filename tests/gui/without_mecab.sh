#!/bin/sh
# Runs a command with MeCab hidden by a mount of nothing over its library, as on a machine without
# it: in a mount namespace of its own, made in a user namespace where root may not make one.
# Status 77 (skipped) where neither can be made.
if unshare -m true 2>/dev/null; then
    namespaces=-m
elif unshare -rm true 2>/dev/null; then
    namespaces=-rm
else
    exit 77
fi
exec unshare "$namespaces" sh -c '
for lib in $(ldconfig -p | sed -n "s/.*libmecab\.so\.2 .*=> //p"); do
    mount --bind /dev/null "$lib" || exit 1
done
exec "$@"' sh "$@"
