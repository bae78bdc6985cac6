#!/usr/bin/env bash
# Shows that the ABI gate catches what it is for: the library built from a scratch copy of the
# tree, with a member planted at the end of DrawOptions in its public header, must fail
# scripts/abi-check.sh against the baselines in lib/abi/, naming MakeGenerator. The member fits
# in the struct's padding, as Invalid did in v1: the size stays, and abidiff alone deems it
# harmless, though a program built before it leaves the member as its stack had it.
#   scripts/abi-gate-test.sh WORK
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
work=$(realpath -m "$1")
rm -rf "$work"
mkdir -p "$work/src"
# The tree as it stands, uncommitted changes included.
git ls-files -z | xargs -0 cp --parents -t "$work/src"
header=$work/src/lib/include/nadrevo/generate.h
sed -i 's/^    std::optional<InvalidReason> Invalid{};$/&\n    bool Planted = false;/' "$header"
grep -q 'bool Planted = false;' "$header" || { echo "the member was not planted in $header" >&2; exit 1; }
(cd "$work/src" && nadrevo_build "$work/build" -DNADREVO_PROGRAMS=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$work/installed" >/dev/null)
cmake --install "$work/build" >/dev/null
if scripts/abi-check.sh "$work/installed/lib/libnadrevo.so.1" "$work/installed/include/nadrevo" \
    lib/abi >"$work/report" 2>&1; then
    echo "the ABI gate passed a member planted in DrawOptions" >&2
    exit 1
fi
grep -q 'changed: .*nadrevo::v[0-9]*::MakeGenerator(' "$work/report" ||
    { cat "$work/report" >&2; echo "the ABI gate failed, but not for the planted member" >&2; exit 1; }
echo "ABI gate: a member planted in DrawOptions is caught"
