#!/bin/bash
# Runs a Qt test program on the xcb platform, on an X server of its own with no window manager.
set -euo pipefail
source "$(dirname "$0")/eigen_x.sh"
start_x 1280x1024 -noreset
QT_QPA_PLATFORM=xcb "$@"
