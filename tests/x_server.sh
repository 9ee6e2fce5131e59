# Sourced by the tests that need a real X server: starts Xvfb on a display of its own choosing,
# with openbox as the window manager (without one nothing is activated or maximised), exports
# DISPLAY and stops both when the test's shell exits. $dalsi_prikazy names
# further commands the test needs; $OBRAZOVKA the screen's size, 1280x800 unless given.

for cmd in Xvfb openbox ${dalsi_prikazy:-}; do
    command -v "$cmd" >/dev/null || { echo "missing $cmd"; exit 1; }
done

# Xvfb picks a free display itself and writes its number once it takes connections: choosing
# one here and starting it after would race with a parallel test doing the same.
displej=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${OBRAZOVKA:-1280x800}x24" -nolisten tcp 3>"$displej" &
xvfb=$!
wm=
# The commands run at exit, last started first stopped; a test adds its own in front.
uklid='kill $wm $xvfb 2>/dev/null || true; rm -f "$displej"'
trap 'eval "$uklid"' EXIT
for _ in $(seq 100); do
    [ -s "$displej" ] && break
    kill -0 $xvfb 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
[ -s "$displej" ] || { echo "Xvfb gave no display within 10 s"; exit 1; }
export DISPLAY=:$(head -n1 "$displej")
# No session bus: with dbus-x11 installed every Qt program would start its own through X11
# autolaunch, and the accessibility bridge would activate the accessibility bus in it.
export DBUS_SESSION_BUS_ADDRESS=disabled:
openbox --sm-disable &
wm=$!
sleep 1

# For a Windows test program under wine: a prefix of its own for the test's run, so that its
# wineserver, with its one foreground window, its clipboard and its desktop on this display, is
# the test's alone while other tests use the build's prefix beside it. The copy links the
# prefix's files, in a moment, but copies the registry's, which wine rewrites, so the build's
# prefix stays as it is.
vlastniPrefixWine() {
    [ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX names no prefix to copy"; exit 1; }
    local kopie
    # Beside the prefix: hard links stay on one file system, and a copy left by a killed test goes
    # with the build.
    kopie=$(mktemp -d "${WINEPREFIX%/}-test.XXXXXX")
    cp -al "$WINEPREFIX/." "$kopie"
    for soubor in "$kopie"/*.reg; do cp --remove-destination "$WINEPREFIX/${soubor##*/}" "$soubor"; done
    export WINEPREFIX=$kopie
    uklid="wineserver -k 2>/dev/null || true; rm -rf '$kopie'; $uklid"
}
