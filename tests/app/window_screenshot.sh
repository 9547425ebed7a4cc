#!/usr/bin/env bash
# Starts the window under a virtual X server, lets it run Start and open the
# "Colours" tool window, and keeps its picture as an artifact:
#   window_screenshot.sh QUILLMARK_PROGRAM OUT_FOLDER [SKIN]
set -euo pipefail
program="$1"
out="$2"
skin="${3:-}"
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export QUILLMARK_DATA="$data/data" QUILLMARK_DOCUMENTS="$data/documents" QUILLMARK_WORK="$data/work"
export QUILLMARK_SCREENSHOT="$out/window${skin:+-skin$skin}.png"
[[ -n "$skin" ]] && export QUILLMARK_SCREENSHOT_SKIN="$skin"
unset QT_QPA_PLATFORM
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$program"
[[ -s "$QUILLMARK_SCREENSHOT" ]] || { echo "no screenshot at $QUILLMARK_SCREENSHOT" >&2; exit 1; }
# The settings were written at the close and the temporary mask is gone.
grep -q '^Starts=1' "$QUILLMARK_DATA/Settings/Quillmark.ini"
[[ ! -e "$QUILLMARK_DATA/Masks/m_OnTheFly.jpg" ]]
echo "screenshot: $QUILLMARK_SCREENSHOT"
