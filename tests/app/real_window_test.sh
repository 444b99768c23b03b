#!/usr/bin/env bash
# Works the sampler in the real window with real pointer and key events. Run it under xvfb-run.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=none

if env -u DISPLAY -u WAYLAND_DISPLAY "$bin/brinko" --data-dir "$folder" 2>"$folder/log"; then exit 1; fi
[[ $(wc -l <"$folder/log") == 1 ]]

echo tree | "$bin/brinko-drive" script - --scene Sampler >"$folder/tree"
BRINKO_LOG=info "$bin/brinko" --data-dir "$folder" --camera none --scene Sampler 2>"$folder/log" &
app=$!
trap 'kill $app 2>/dev/null || true; cat "$folder/log"; rm -rf "$folder"' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name Brinko)
xdotool windowfocus "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

point_at() {
  local x y width height
  read -r x y width height < <(sed -n "s/^{\"name\":\"$1\".*\[\(.*\)\]}$/\1/p" "$folder/tree" | tr , ' ')
  xdotool mousemove --window "$window" $(((x + width / 2) * WIDTH / 800)) $(((y + height / 2) * WIDTH / 800))
}

logs() {
  timeout "$2" bash -c 'until grep -q "<sampler> $0" "$1"; do sleep 0.1; done' "$1" "$folder/log"
}

# The window is there a little before the scene is.
for _ in {1..60}; do
  point_at Play
  xdotool click 1
  if logs clicked 1; then break; fi
done
logs clicked 1

point_at Pill
xdotool mousedown 1 sleep 0.2
point_at Zone
xdotool sleep 0.2 mouseup 1
logs dropped 60

point_at Name
xdotool click 1
# The keyboard has no such keys: xdotool maps one for a moment, which a busy app can miss.
for _ in {1..20}; do
  xdotool sleep 1 type --delay 600 "ñandú"
  if logs ".*ñandú" 3; then break; fi
  xdotool key --repeat 5 BackSpace
done
logs ".*ñandú" 10

kill -TERM $app
wait $app
