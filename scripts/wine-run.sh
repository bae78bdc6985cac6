#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, quietly: the emulator of the
# Windows build's tests. Nothing outside build-windows/ changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${NADREVO_WINEPREFIX:-$root/build-windows/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=} # no Mono or Gecko installer
exec wine "$@"
