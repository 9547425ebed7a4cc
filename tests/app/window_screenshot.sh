#!/usr/bin/env bash
# Starts the window under a virtual X server; by default it runs Start and
# opens the "Colours" tool window, then saves its picture as an artifact:
#   window_screenshot.sh PROGRAM OUT_FOLDER NAME [VARIABLE=VALUE...]
# (QUILLMARK_SCREENSHOT_SKIN=11 chooses a skin, QUILLMARK_SCREENSHOT_STAGE=empty
# keeps the window as it starts).
set -euo pipefail
program="$1"
out="$2"
name="$3"
shift 3
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export QUILLMARK_DATA="$data/data" QUILLMARK_DOCUMENTS="$data/documents" QUILLMARK_WORK="$data/work"
export QUILLMARK_SCREENSHOT="$out/$name.png"
unset QT_QPA_PLATFORM
timeout 120 env "$@" xvfb-run -a -s "-screen 0 1280x800x24" "$program"
[[ -s "$QUILLMARK_SCREENSHOT" ]] || { echo "no screenshot at $QUILLMARK_SCREENSHOT" >&2; exit 1; }
# The settings were written at the close and the temporary mask is gone.
grep -q '^Starts=1' "$QUILLMARK_DATA/Settings/Quillmark.ini"
[[ ! -e "$QUILLMARK_DATA/Masks/m_OnTheFly.jpg" ]]
echo "screenshot: $QUILLMARK_SCREENSHOT"
