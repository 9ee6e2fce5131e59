# Sourced by scripts/windows, scripts/bench and .ci/run: where Qt for Windows is kept, how it is
# built once from Debian's own source of the Qt this machine builds the Linux program with, and
# where the Windows build and its wine live.
qtVerze=6.4.2
qtBalik="qt6-base=$qtVerze+dfsg-10"
qtCache=${KODOVAR_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/kodovar/qt-$qtVerze-mingw64}
qtPrefix=$qtCache/qt
qtToolchain=$qtPrefix/lib/cmake/Qt6/qt.toolchain.cmake

vystup=$top/build-windows
sestaveni=$vystup/sestaveni

qtProWindowsJeHotove() {
    [ -f "$qtCache/hotovo" ] && [ -f "$qtToolchain" ]
}

# "<address> <suite> <component>" of the archive that apt, as this machine is set up, takes its
# Qt from; nothing and a message when no configured archive carries it.
archivQt() {
    local radek
    radek=$(apt-cache policy libqt6core6 2>/dev/null |
        awk '$2 ~ /^[a-z+]+:\/\// && $3 ~ /\// { split($3, s, "/"); print $2, s[1], s[2]; exit }')
    if [ -z "$radek" ]; then
        echo "No package archive in this machine's apt configuration carries Qt (libqt6core6)," >&2
        echo "so there is nowhere to take Qt's source from. Configure Debian's archive for apt" >&2
        echo "(apt-cache policy libqt6core6 should list it) and run apt-get update." >&2
        return 1
    fi
    echo "$radek"
}

# Builds into a scratch folder beside the cache and marks the cache complete only at the end,
# so an interrupted build is started over rather than used half made.
sestavQtProWindows() {
    local prace=$qtCache.prace
    rm -rf "$prace" "$qtCache"
    mkdir -p "$prace/lists/partial" "$qtCache"
    # The machine's apt set-up stays untouched: a list of our own names the source side of the
    # archive this machine's own Qt came from, so that a mirror serves the source as well.
    local archiv
    archiv=$(archivQt) || return 1
    echo "deb-src $archiv" >"$prace/zdroje.list"
    # SourceList and SourceParts: only our list, none of the machine's. Lists: the index it
    # fetches stays in the scratch folder. Sandbox::User=root: apt's download user "_apt" may
    # not write into a scratch folder under the home of the user who runs the build.
    local apt=(-o "Dir::Etc::SourceList=$prace/zdroje.list" -o Dir::Etc::SourceParts=/dev/null
               -o "Dir::State::Lists=$prace/lists" -o APT::Sandbox::User=root)
    apt-get "${apt[@]}" update >/dev/null
    (cd "$prace" && apt-get "${apt[@]}" source "$qtBalik" >/dev/null 2>&1)
    local zdroj
    zdroj=$(find "$prace" -maxdepth 1 -type d -name "qt6-base-*" | head -n1)
    [ -n "$zdroj" ] || { echo "Qt's source did not arrive from Debian's archive." >&2; return 1; }

    # The installed toolchain file chain-loads this copy, which outlives any work tree. What goes
    # off, and why:
    # - sql, network, dbus, printsupport, xml: modules Kodovar does not link (it takes Core, Gui,
    #   Widgets, Concurrent and, for its tests, Test); off, the one-time build is shorter.
    # - opengl, as a whole (INPUT_opengl): Kodovar paints with Qt's raster engine. Off as a
    #   feature alone, it leaves Windows' dynamic OpenGL on, and in Qt 6.4 the platform plugin
    #   then does not compile.
    # - vulkan: raster painting again; Debian's MinGW has no Vulkan headers to find.
    # - icu: Debian builds no ICU for MinGW. Without it QCollator on Windows compares through
    #   Windows' own locale support, so the function list still sorts by the user's locale.
    # - tabletevent: works around Debian's source, which leaves out src/3rdparty/wintab (its
    #   licence forbids changes) whose headers the platform plugin's tablet support includes.
    #   Kodovar takes no tablet input.
    # - direct2d: builds Qt's separate Direct2D platform plugin, which Kodovar does not ship, and
    #   the DirectWrite engine for fonts loaded from memory, which it does not load; its Tahoma
    #   is drawn through GDI, as Qt 6.4 does by default.
    # - directwrite3: the font database a program gets only by asking for
    #   -platform windows:fontengine=directwrite, which Kodovar does not.
    cp "$top/cmake/mingw-w64.cmake" "$qtCache/mingw-w64.cmake"
    cmake -S "$zdroj" -B "$prace/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qtCache/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$qtPrefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no \
        -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        >"$prace/konfigurace.log"
    cmake --build "$prace/build" >"$prace/sestaveni.log"
    cmake --install "$prace/build" >/dev/null
    touch "$qtCache/hotovo"
    rm -rf "$prace"
}

# Wine in a prefix of the build's own, quiet, and without the offers to install its .NET and
# HTML engines, which would wait for a click; Windows programs find Qt's and MinGW's libraries
# through WINEPATH.
pripravWine() {
    export WINEPREFIX=$vystup/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$vystup"
    [ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
    pismaWine
    local cesty=() knihovna
    cesty+=("$(winepath -w "$qtPrefix/bin")")
    for knihovna in libstdc++-6.dll libwinpthread-1.dll; do
        cesty+=("$(winepath -w "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$knihovna)")")")
    done
    WINEPATH=$(IFS=';' && echo "${cesty[*]}")
    export WINEPATH
}

# A new prefix registers no Tahoma, so the forms would be drawn in a serif face; wine's own Tahoma
# (fonts-wine) goes into the prefix's Fonts folder and its list of fonts, as on Windows.
pismaWine() {
    local zdroj=/usr/share/wine/fonts fonty soubor nazev pridano=
    fonty=$(winepath -u 'C:\windows\Fonts' 2>/dev/null)
    for soubor in tahoma.ttf tahomabd.ttf; do
        [ -f "$zdroj/$soubor" ] || { echo "No $zdroj/$soubor: install fonts-wine." >&2; return 1; }
        [ -f "$fonty/$soubor" ] && continue
        cp "$zdroj/$soubor" "$fonty/$soubor"
        case $soubor in
            tahoma.ttf) nazev='Tahoma (TrueType)' ;;
            tahomabd.ttf) nazev='Tahoma Bold (TrueType)' ;;
        esac
        wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
            /v "$nazev" /t REG_SZ /d "$soubor" /f >/dev/null 2>&1
        pridano=1
    done
    # The registry reaches its files when the prefix's wineserver ends.
    [ -z "$pridano" ] || wineserver -w
}
