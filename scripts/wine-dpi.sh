#!/usr/bin/env bash
# Runs a Windows program under Wine with the prefix's pixel density (LogPixels) set to DPI, and
# sets it back to 96 afterwards, so that every other program of the prefix sees 100 per cent.
#   scripts/wine-dpi.sh DPI PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
dpi=$1
shift
set_dpi()
{
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
set_dpi "$dpi"
trap 'set_dpi 96' EXIT
wine "$@"
