#!/usr/bin/env bash
# Plays on a data folder whose disk is full, then frees the disk and starts again. The local
# server's folder moves to another disk, as a real backend's would be. Needs root, to mount a
# small tmpfs. Usage: tests/faults/full_disk.sh build/release/bin/brinko-drive [SHOTS]
set -uo pipefail
drive=$(readlink -f "$1")
shots=${2:-}
disk=$(mktemp -d)
mount -t tmpfs -o size=48m tmpfs "$disk" || exit 2
elsewhere=$(mktemp -d)
trap 'umount "$disk"; rmdir "$disk"; rm -rf "$elsewhere"' EXIT
data=$disk/data
played=LIN_VIS_Dobble_1
unplayed=KIN_LIN_Cursive_Letters_Uppercase

attempts() {
  python3 - "$data" <<'PY'
import json, sqlite3, sys
queue = open(sys.argv[1] + "/user_logs.json", "rb").read().decode("utf-16")
queued = len(json.loads(queue)["challengesPlayedLogs"])
served = sqlite3.connect(sys.argv[1] + "/server/brinko.sqlite").execute(
    "SELECT count(*) FROM attempts").fetchone()[0]
print(queued + served)
PY
}

run() {
  echo "== $*"
  "$drive" "$@" --data-dir "$data" ${shots:+--shots "$shots/$1-$2"}
  echo "exit $?"
}

run play "$played"
mv "$data/server" "$elsewhere/server" && ln -s "$elsewhere/server" "$data/server"
before=$(attempts)
dd if=/dev/zero of="$disk/filler" bs=64k status=none 2>/dev/null
echo "free: $(df --output=avail -B1 "$disk" | tail -1) bytes"
run play "$played"
run play "$unplayed"
rm "$disk/filler"
printf 'until Main\nscene\n' | "$drive" script - --data-dir "$data"
echo "exit $?"
echo "attempts kept: $before before the disk filled, $(attempts) after"
python3 - "$data" <<'PY'
import json, pathlib, sys
bad = []
for path in pathlib.Path(sys.argv[1]).rglob("*"):
    if path.suffix in (".json", ".conf") or ".damaged" in path.name:
        try:
            data = path.read_bytes()
            text = data.decode("utf-16") if data.startswith(b"\xff\xfe") else data.decode("utf-8-sig")
            assert ".damaged" not in path.name and isinstance(json.loads(text), dict)
        except Exception:
            bad.append(str(path))
print("files that do not read:", bad or "none")
PY
