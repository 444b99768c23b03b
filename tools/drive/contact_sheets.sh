#!/usr/bin/env bash
# tools/drive/contact_sheets.sh [OUT] [SLUG...]
#
# Plays every activity (or the ones named) on the phone and on the tablet, keeps the first board
# of each and lays them out twelve to a sheet, labelled by slug: OUT/phone-NN.png and
# OUT/tablet-NN.png (OUT is /tmp/sheets by default). Each play's pictures stay in
# OUT/shots/SCREEN/SLUG/ and its JSON line in OUT/plays.jsonl. Needs a built brinko-drive and
# ImageMagick's montage. LANGUAGE=EN or PT plays in that language where the activity has it;
# REUSE=1 lays out the pictures of the last run again without playing.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
drive=$PWD/build/release/bin/brinko-drive
out=$(readlink -f "${1:-/tmp/sheets}")
shift || true
[[ -x $drive ]] || { echo "build brinko-drive first" >&2; exit 1; }
command -v montage >/dev/null || { echo "montage (ImageMagick) is needed" >&2; exit 1; }

export drive out language=${LANGUAGE:-ES}
slugs=("$@")
((${#slugs[@]})) || mapfile -t slugs < <("$drive" list | sed 's/.*"slug":"\([^"]*\)".*/\1/')

shoot() { # SCREEN SLUG
  local dir=$out/shots/$1/$2 lang
  lang=$language
  "$drive" list | grep -q "\"slug\":\"$2\".*\"$lang\"" || lang=$("$drive" list |
    sed -n "s/.*\"slug\":\"$2\".*\"languages\":\[\"\([A-Z]*\)\".*/\1/p")
  rm -rf "$dir" && mkdir -p "$dir"
  "$drive" play "$2" --screen "$1" --language "$lang" --shots "$dir" >"$dir/play.json" 2>&1 || true
}
export -f shoot
rm -f "$out"/phone-*.png "$out"/tablet-*.png
[[ ${REUSE:-} == 1 ]] || for screen in phone tablet; do printf "$screen %s\n" "${slugs[@]}"; done |
  xargs -P 3 -L 1 bash -c 'shoot "$0" "$1"'
cat "$out"/shots/*/*/play.json >"$out/plays.jsonl"

for screen in phone tablet; do
  firsts=() size=250x540
  [[ $screen == tablet ]] && size=250x400
  for slug in "${slugs[@]}"; do
    dir=$out/shots/$screen/$slug
    first=$(find "$dir" -name '*_board.png' | sort | head -n 1)
    [[ -n $first ]] || first=$(find "$dir" -name '*.png' | sort | head -n 1)
    [[ -n $first ]] || { echo "$screen $slug: no picture" >&2; continue; }
    firsts+=(-label "$slug" "$first")
  done
  # Twelve to a sheet: each picture takes three words, "-label", its slug and its file.
  for ((i = 0; i * 36 < ${#firsts[@]}; i++)); do
    montage "${firsts[@]:i*36:36}" -tile 6x2 -geometry "$size+5+5" -font DejaVu-Sans -pointsize 12 \
      -background '#dddddd' "$(printf '%s/%s-%02d.png' "$out" "$screen" $((i + 1)))"
  done
done
ls "$out"/phone-*.png "$out"/tablet-*.png
