#!/usr/bin/env bash
# The Windows artefacts as a person meets them, under wine on a virtual X server, driven by keys
# alone. The portable zip: unpacked and started, the Menu tab generated and its Create pane
# copied with "Kopírovat vše"; the Windows clipboard, read by a Windows program, must hold the
# Linux program's text with Windows line ends. The installer and uninstaller, silently: two
# installs in a row, an install and an uninstall while the program runs, installs over older
# versions with and without their list of files, the latter with a file of the user's, and the
# uninstall.
# Arguments: the zip, the installer, the Linux program, the clipboard reader (cti_schranku.exe).
# WINEPREFIX names a prefix made for it.
set -euo pipefail
zip=$1 instalator=$2 linuxovy=$3 ctecka=$4

dalsi_prikazy="xdotool xclip wine wineserver unzip perl iconv"
source "$(dirname "$0")/../x_server.sh"
# The program must run on what it carries: no library from the build machine's Qt.
unset WINEPATH

docasna=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null || true; kill $wm $xvfb 2>/dev/null || true; rm -rf "$docasna"' EXIT

selhani() { echo "Windows smoke test: $1" >&2; exit 1; }

# Waits up to a minute (wine's first start of a program is slow) for a visible window titled
# exactly Kodovar and sets $okno to it.
cekejNaOkno() {
    for _ in $(seq 600); do
        okno=$(xdotool search --onlyvisible --name '^Kodovar$' 2>/dev/null | head -n 1 || true)
        [ -n "$okno" ] && return 0
        sleep 0.1
    done
    return 1
}

# Starts a program and waits for its window; $program is its process.
spust() {
    "$@" &
    program=$!
    cekejNaOkno || selhani "no window titled Kodovar from $*"
}

# Closes the program by its menu, Soubor → Konec, and waits until its process is gone: only
# then are its files free again.
zavri() {
    xdotool windowactivate --sync "$okno" key --delay 200 alt+s k 2>/dev/null || true
    for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || return 0; sleep 0.1; done
    selhani "the program did not end by Soubor → Konec"
}

# Generates the Menu tab and copies its Create pane, by keys as a person without a mouse does.
# The focus starts on the main tabs; Tab walks the count box and the twenty fields to
# "Vygenerovat kód", Space presses it; Tab reaches the panes' tabs, Left twice picks Create, Tab
# enters its pane, Shift+F10 opens its menu and K is "Kopírovat vše". Keys sent before a program
# under wine answers wait in its queue, so a slow start costs time, not keys.
vygenerujAZkopiruj() {
    xdotool windowactivate --sync "$okno"
    sleep 1
    xdotool key --delay 50 $(printf 'Tab %.0s' $(seq 22)) space
    sleep 1
    xdotool key --delay 100 Tab Left Left Tab shift+F10
    sleep 1
    xdotool key k
}

"$linuxovy" &
program=$!
cekejNaOkno || selhani "no window titled Kodovar from the Linux program"
printf '' | xclip -selection clipboard
vygenerujAZkopiruj
for _ in $(seq 100); do
    xclip -o -selection clipboard >"$docasna/linux.txt" 2>/dev/null || true
    [ -s "$docasna/linux.txt" ] && break
    sleep 0.2
done
zavri
grep -q '^global.m_vybrany = 1' "$docasna/linux.txt" ||
    selhani "the Linux program's Create pane did not reach the clipboard: $(head -c 200 "$docasna/linux.txt")"

unzip -q "$zip" -d "$docasna/zip"
exe=$(find "$docasna/zip" -name kodovar.exe)
[ -n "$exe" ] || selhani "no kodovar.exe in $zip"
spust wine "$exe"
vygenerujAZkopiruj
# The reader runs while Kodovar does: the clipboard's text may be rendered only on request.
cp "$ctecka" "$docasna/cti_schranku.exe"
for _ in $(seq 60); do
    wine "$docasna/cti_schranku.exe" "$(winepath -w "$docasna/windows.txt")" 2>/dev/null && break
    sleep 0.5
done
zavri
[ -s "$docasna/windows.txt" ] || selhani "no text on the Windows clipboard after Kopírovat vše"
perl -pe 's/\n/\r\n/' "$docasna/linux.txt" >"$docasna/crlf.txt"
cmp "$docasna/crlf.txt" "$docasna/windows.txt" ||
    selhani "the clipboard is not the Linux program's text with CRLF: $(head -c 300 "$docasna/windows.txt" | od -c | head)"
grep -q $'\r$' "$docasna/windows.txt" || selhani "the Windows clipboard holds no CRLF"
echo "zip: the Create pane on the Windows clipboard is the Linux program's text with CRLF ($(wc -c <"$docasna/windows.txt") bytes)"

# --- The installer and the uninstaller, silently, for the current user.
uzivatel=$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')
profil=$(winepath -u "$uzivatel")
slozka=$profil/AppData/Local/Programs/Kodovar
slozkaWin=$(winepath -w "$slozka")
zastupce=$profil/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Kodovar.lnk
klic='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kodovar'
verze=$(basename "$zip" | sed -n 's/^Kodovar-\([0-9.]*\)-win64\.zip$/\1/p')
(cd "$(dirname "$exe")" && find . -type f | sed 's|^\./||' && echo Odinstalovat.exe &&
    echo nainstalovane-soubory.txt) | sort >"$docasna/ocekavane.txt"

# Runs a Windows program to its end and checks its exit code.
spustSKodem() {
    local ocekavany=$1 kod=0
    shift
    wine "$@" || kod=$?
    [ "$kod" = "$ocekavany" ] || selhani "$(basename "$1") $2 ended with $kod, not $ocekavany"
}

# The uninstaller as the system runs it, from a copy outside the folder, so that its exit code
# reaches here and it can remove itself.
odinstaluj() {
    cp "$slozka/Odinstalovat.exe" "$docasna/odinstalace.exe"
    spustSKodem "$1" "$docasna/odinstalace.exe" /S "_?=$slozkaWin"
}

# A value of the uninstall entry, exported as the registry holds it (reg query would print it
# in the console's code page): a string unquoted, a DWORD as a number.
hodnota() {
    rm -f "$docasna/klic.reg"
    wine reg export "$klic" "$(winepath -w "$docasna/klic.reg")" /y >/dev/null 2>&1 || true
    [ -f "$docasna/klic.reg" ] || return 0
    local radek
    radek=$(iconv -f UTF-16 -t UTF-8 "$docasna/klic.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p")
    case $radek in
    dword:*) echo $((16#${radek#dword:})) ;;
    *) radek=${radek#\"} && radek=${radek%\"} && echo "${radek//\\\\/\\}" ;;
    esac
}

# The folder holds this version's files and those named, the Start-menu entry points at the
# program, and the system lists one Kodovar with its version, publisher and size.
jeNainstalovano() {
    local kdy=$1
    shift
    (cat "$docasna/ocekavane.txt" && for navic in "$@"; do echo "$navic"; done) | sort >"$docasna/maji.txt"
    (cd "$slozka" && find . -type f | sed 's|^\./||' | sort) >"$docasna/jsou.txt"
    diff "$docasna/maji.txt" "$docasna/jsou.txt" >&2 || selhani "$kdy: other files in the folder than expected"
    [ -f "$zastupce" ] || selhani "$kdy: no Start-menu entry at $zastupce"
    strings "$zastupce" | grep -qi 'kodovar.exe' || selhani "$kdy: the Start-menu entry does not point at kodovar.exe"
    local zaznamu
    zaznamu=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | grep -c 'DisplayName.*Kodovar' || true)
    [ "$zaznamu" = 1 ] || selhani "$kdy: $zaznamu uninstall entries for Kodovar"
    [ "$(hodnota DisplayVersion)" = "$verze" ] || selhani "$kdy: DisplayVersion is '$(hodnota DisplayVersion)'"
    [ "$(hodnota Publisher)" = "Vývojáři programu Kodovar" ] || selhani "$kdy: Publisher is '$(hodnota Publisher)'"
    [ "$(hodnota InstallLocation)" = "$slozkaWin" ] || selhani "$kdy: InstallLocation is '$(hodnota InstallLocation)'"
    local kb
    kb=$(hodnota EstimatedSize)
    [[ $kb =~ ^[0-9]+$ ]] && [ "$kb" -gt 10000 ] || selhani "$kdy: EstimatedSize is '$kb' KB"
}

# Every file's name, size and time, to show that a refused run touched nothing.
otisk() { (cd "$slozka" && find . -printf '%p %s %T@\n' | sort); }

spustSKodem 0 "$instalator" /S
jeNainstalovano "first install"
spustSKodem 0 "$instalator" /S
jeNainstalovano "second install"
echo "installer: twice in a row, exit 0, the files, one entry with version, publisher and size, the Start-menu entry"

spust wine "$slozka/kodovar.exe"
otisk >"$docasna/pred.txt"
spustSKodem 3 "$instalator" /S
otisk | diff "$docasna/pred.txt" - >&2 || selhani "the installer changed files while Kodovar ran"
jeNainstalovano "install while the program runs"
odinstaluj 3
otisk | diff "$docasna/pred.txt" - >&2 || selhani "the uninstaller changed files while Kodovar ran"
jeNainstalovano "uninstall while the program runs"
zavri
# A Kodovar started from elsewhere, the zip's, holds no file of the folder: its mutex tells.
spust wine "$exe"
spustSKodem 3 "$instalator" /S
otisk | diff "$docasna/pred.txt" - >&2 || selhani "the installer changed files while the zip's Kodovar ran"
zavri
echo "installer and uninstaller while the program runs, the installed one or the zip's: exit 3, nothing touched, the entry kept"

# A version from before the list: its own uninstaller, run in place, removes it, and the install
# ends as clean as any.
rm "$slozka/nainstalovane-soubory.txt"
spustSKodem 0 "$instalator" /S
jeNainstalovano "install over a version without a list"

# An older version's file, which its list names and this version does not carry, and a file of
# the user's, which no list names: a name with a wildcard in the list must not reach it.
printf 'x' >"$slozka/stara-knihovna.dll"
printf 'stara-knihovna.dll\n*.txt\n' | cat - "$slozka/nainstalovane-soubory.txt" >"$docasna/seznam.txt"
cp "$docasna/seznam.txt" "$slozka/nainstalovane-soubory.txt"
printf 'moje' >"$slozka/poznamky.txt"
spustSKodem 0 "$instalator" /S
jeNainstalovano "install over an older version" poznamky.txt
echo "installer over older versions, with and without a list: their files are gone, the user's file stays"

odinstaluj 0
[ "$(cd "$slozka" && find . -mindepth 1)" = "./poznamky.txt" ] ||
    selhani "the uninstaller left other than the user's file: $(cd "$slozka" && find . -mindepth 1 | head)"
[ ! -e "$zastupce" ] || selhani "the uninstaller left the Start-menu entry"
! wine reg query "$klic" >/dev/null 2>&1 || selhani "the uninstaller left its registry key"
rm "$slozka/poznamky.txt"
rmdir "$slozka"
echo "uninstaller: exit 0, removed the program, its Start-menu entry and its registry key; the user's file stays"
