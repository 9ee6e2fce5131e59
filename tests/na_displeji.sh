#!/usr/bin/env bash
# Runs a test program on a virtual X server with a window manager, so its windows are
# activated and get the focus the way they do on a desktop.
# A Windows test comes as "wine <test>.exe"; under wine the Unix QT_ variables stay unseen and
# Qt takes its Windows platform code, which draws through wine's X11 driver.
set -euo pipefail
source "$(dirname "$0")/x_server.sh"
[[ ${1##*/} == wine* ]] && vlastniPrefixWine
QT_QPA_PLATFORM=xcb "$@"
