#!/usr/bin/env bash
# Tags a wheel built for linux_x86_64, with libnadrevo inside, for the oldest glibc it runs on:
# manylinux_2_N_x86_64, N the newest glibc symbol version the library needs (2.17 at least,
# where manylinux starts on x86-64). The library may need nothing but the C library and
# libgcc_s, which every manylinux system has. Prints the tagged wheel's path.
#   [PYTHON=python3] packaging/python/manylinux-tag.sh WHEEL
set -euo pipefail
wheel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${PYTHON:-python3}" -m wheel unpack -d "$work" "$wheel" >/dev/null
library=$(find "$work" -name libnadrevo.so.1)
needed=$(objdump -p "$library" | awk '$1 == "NEEDED" { print $2 }' | sort | tr '\n' ' ')
if [ "$needed" != "ld-linux-x86-64.so.2 libc.so.6 libgcc_s.so.1 " ]; then
    echo "$library needs $needed: only the C library and libgcc_s may be needed" >&2
    exit 1
fi
glibc=$(objdump -T "$library" | grep -o 'GLIBC_2\.[0-9]*' | cut -d. -f2 | sort -n | tail -1)
tag=manylinux_2_$((glibc > 17 ? glibc : 17))_x86_64
sed -i "s/^Tag: py3-none-linux_x86_64\$/Tag: py3-none-$tag/" "$work"/*/*.dist-info/WHEEL
grep -q "^Tag: py3-none-$tag\$" "$work"/*/*.dist-info/WHEEL
"${PYTHON:-python3}" -m wheel pack -d "$(dirname "$wheel")" "$work"/* >/dev/null
rm "$wheel"
echo "${wheel%-linux_x86_64.whl}-$tag.whl"
