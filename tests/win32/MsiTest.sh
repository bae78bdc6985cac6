#!/usr/bin/env bash
# The installer under Wine, as a user has it: installed without a question, the Start menu's
# shortcut starts the window, a new console finds nadrevo-cli on the PATH, the installed programs
# are listed with their publisher, version and icon; installing again changes nothing, a later
# version replaces this one, and uninstalling leaves the prefix, another program's files and the
# user's PATH as they were.
# Run on a display (scripts/with-desktop.sh) in the build's prefix.
#   tests/win32/MsiTest.sh MSI LATER_MSI BUILT_CLI SETTING_CHANGE_WATCHER
set -euo pipefail
source "$(dirname "$0")/../../scripts/wine-env.sh"
msi=$(winepath -w "$1")
later=$(winepath -w "$2")
built_cli=$3
watcher=$4

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# A folder of the user's, as Windows names it, and where it is here.
folder()
{
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}
programs=$(folder LOCALAPPDATA)/Programs/Nadrevo
other=$(folder LOCALAPPDATA)/Programs/Other
shortcut=$(folder APPDATA)'/Microsoft/Windows/Start Menu/Programs/Nadrevo.lnk'

# The user's own PATH, byte for byte, or "none" where the user has none.
user_path()
{
    local query
    query=$(wine reg query 'HKCU\Environment' /v Path 2>/dev/null) || {
        echo none
        return
    }
    tr -d '\r' <<<"$query" | sed -n 's/^    Path    REG_[A-Z_]*    //p'
}

set_user_path()
{
    if [ "$1" = none ]; then
        wine reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1 || true
    else
        wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null
    fi
}

# msiexec with these arguments, quietly, where it changes the user's PATH: the change must be
# broadcast to the windows, as consoles started from Explorer have the new PATH only then.
msiexec_changing_path()
{
    local heard
    heard=$(mktemp)
    wine "$watcher" >"$heard" &
    local watching=$!
    for _ in $(seq 100); do
        grep -q ready "$heard" && break
        sleep 0.1
    done
    wine msiexec "$@" /qn || fail "msiexec $* exited with $?"
    wait "$watching" || fail "msiexec $* broadcast no change of the environment"
    rm "$heard"
}

# The installed product's entry in the list of installed programs, one value a line.
listed()
{
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | awk '/^HKEY/{key=$0} {print key "|" $0}' |
        grep -F "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
            tr -d '\r' | awk '/^HKEY/{key=$0} /DisplayName +REG_SZ +Nadrevo$/{print key}')" |
        cut -d'|' -f2 | grep REG_ || true
}

# Everything the installer puts in place, to compare before and after: the files by content,
# the shortcut by its target, as Wine writes it anew with the target's last access time.
state()
{
    find "$programs" -type f -exec sha256sum {} + 2>/dev/null || true
    strings "$shortcut" 2>/dev/null | grep -i 'nadrevo\.exe' || true
    user_path
    listed | grep -v InstallDate
}

# Every file and folder of the prefix, the installer's cache of packages among them, but the
# temporary files, to hold the uninstall to leaving the prefix as it found it.
drive_files()
{
    (cd "$WINEPREFIX" && find . -path '*/Temp' -prune -o -print | sort)
}

installed_windows()
{
    xwininfo -root -tree | grep -c '"Nadrevo 1.21"' || true
}

# Whatever a run before left installed goes first.
for package in "$later" "$msi"; do
    wine msiexec /x "$package" /qn >/dev/null 2>&1 || true
done
rm -rf "$other"
rmdir "$(dirname "$programs")" 2>/dev/null || true
trap 'set_user_path none' EXIT
drive_before=$(drive_files)

# Each PATH a user may have gets the folder appended once, with no empty entry, and back as it
# was, byte for byte: none, one without a separator at its end, one that ends in one as Windows
# 10 leaves it.
path_entry=$(winepath -w "$programs")\\
own_paths=(none 'C:\own' 'C:\own;')
installed_paths=("$path_entry" "C:\\own;$path_entry" "C:\\own;$path_entry;")
for i in "${!own_paths[@]}"; do
    set_user_path "${own_paths[i]}"
    msiexec_changing_path /i "$msi"
    [ "$(user_path)" = "${installed_paths[i]}" ] ||
        fail "installing made PATH '${own_paths[i]}' into '$(user_path)'"
    wine msiexec /i "$msi" /qn || fail "a second msiexec /i exited with $?"
    [ "$(user_path)" = "${installed_paths[i]}" ] ||
        fail "a second install made PATH '${own_paths[i]}' into '$(user_path)'"
    msiexec_changing_path /x "$msi"
    [ "$(user_path)" = "${own_paths[i]}" ] ||
        fail "uninstalling gave PATH '${own_paths[i]}' back as '$(user_path)'"
done
[ "$(drive_files)" = "$drive_before" ] || fail "an uninstall left the prefix changed:
$(diff <(echo "$drive_before") <(drive_files))"

# The rest with the last of them, Windows 10's, and another program in the user's programs
# folder, which the uninstall must leave there.
mkdir -p "$other" && echo other >"$other/other.txt"
wine msiexec /i "$msi" /qn || fail "msiexec /i exited with $?"
for file in nadrevo.exe nadrevo-cli.exe nadrevo-path.exe README.txt LICENSE.txt; do
    [ -f "$programs/$file" ] || fail "$file is not installed"
done
[ "$(grep -c $'\r$' "$programs/README.txt")" = "$(wc -l <"$programs/README.txt")" ] ||
    fail "README.txt has a line end without CR"

[ -f "$shortcut" ] || fail "no Start menu shortcut"
wine start "$(winepath -w "$shortcut")"
for _ in $(seq 100); do
    [ "$(installed_windows)" -gt 0 ] && break
    sleep 0.2
done
[ "$(installed_windows)" -gt 0 ] || fail "the shortcut started no window"
wine taskkill /im nadrevo.exe >/dev/null # closes its window, as the close box does
for _ in $(seq 100); do
    [ "$(installed_windows)" -eq 0 ] && break
    sleep 0.2
done

[ "$(user_path)" = "C:\\own;$path_entry;" ] || fail "PATH is $(user_path)"
expected=$(wine "$built_cli" --version | tr -d '\r')
found=$(wine cmd /c nadrevo-cli --version | tr -d '\r')
[ "$found" = "$expected" ] || fail "nadrevo-cli on the PATH says '$found'"

entry=$(listed)
for value in 'Publisher +REG_SZ +Nadrevo developers$' 'DisplayVersion +REG_SZ +1.21$'; do
    grep -Eq "$value" <<<"$entry" || fail "the installed programs' entry lacks $value:
$entry"
done
icon=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s | tr -d '\r' |
    sed -n 's/^ *ProductIcon *REG_SZ *//p')
[ -n "$icon" ] && [ -f "$(winepath -u "$icon")" ] || fail "no icon for the entry: '$icon'"

before=$(state)
wine msiexec /i "$msi" /qn || fail "a second msiexec /i exited with $?"
[ "$(state)" = "$before" ] || fail "a second install changed:
$(diff <(echo "$before") <(state))"

wine msiexec /i "$later" /qn || fail "the later version's msiexec /i exited with $?"
grep -Eq 'DisplayVersion +REG_SZ +1.99$' <<<"$(listed)" || fail "the later version is not listed"
[ "$(listed | grep -c DisplayName)" = 1 ] || fail "more than one version is listed"
[ "$(user_path)" = "C:\\own;$path_entry;" ] || fail "PATH after the upgrade is $(user_path)"

wine msiexec /x "$later" /qn || fail "msiexec /x exited with $?"
[ ! -e "$programs" ] || fail "left behind: $(ls -A "$programs")"
[ ! -e "$shortcut" ] || fail "the shortcut is left behind"
[ "$(user_path)" = 'C:\own;' ] || fail "PATH after uninstalling is $(user_path)"
[ -z "$(listed)" ] || fail "still listed"
[ "$(cat "$other/other.txt")" = other ] || fail "the uninstall took another program's files"
rm -r "$other" && rmdir "$(dirname "$programs")"
[ "$(drive_files)" = "$drive_before" ] || fail "the uninstall left the prefix changed:
$(diff <(echo "$drive_before") <(drive_files))"
if wine reg query 'HKCU\Software\Nadrevo' >/dev/null 2>&1; then
    fail "its registry key is left behind"
fi
echo "the installer installs, reinstalls, upgrades and uninstalls cleanly"
