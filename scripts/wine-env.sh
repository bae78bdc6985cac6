# The Windows build's own Wine prefix, under build-windows/, and a quiet Wine. Sourced.
nadrevo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${NADREVO_WINEPREFIX:-$nadrevo_root/build-windows/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer, and no entries in the Linux desktop's menu for what an installer
# under test puts in the Start menu.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
# Arguments reach programs from UTF-8: the caller's locale where it is a UTF-8 one (Wine gives a
# program the display language of zh_TW.UTF-8 as Chinese (Taiwan)), C.UTF-8 otherwise.
case ${LC_ALL:-} in *.UTF-8 | *.utf8) ;; *) export LC_ALL=C.UTF-8 ;; esac
