#!/usr/bin/env bash
# The lab as a program: the same file gives the same bytes whatever --jobs, four shards merged equal the
# whole run, and a bad lab file is one line with exit code 2.
# Usage: lab-runs.sh PUNCHLINE LAB
set -euo pipefail
punchline="$1" lab="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "lab-runs: $*" >&2
  exit 1
}

"$punchline" --lab "$lab" --jobs 1 --out "$work/one" 2>"$work/one.err" || { cat "$work/one.err" >&2; fail "--jobs 1 failed"; }
"$punchline" --lab "$lab" --jobs 3 --out "$work/three" 2>/dev/null || fail "--jobs 3 failed"
for f in sessions.csv summary.json lab.html; do
  [ -s "$work/one/$f" ] || fail "no $f written"
done
diff -r "$work/one" "$work/three" >/dev/null || fail "--jobs 1 and --jobs 3 wrote different outputs"
grep -q '^lab: [0-9]* of [0-9]* sessions in ' "$work/one.err" || fail "no progress line on stderr"

for k in 0 1 2 3; do
  "$punchline" --lab "$lab" --jobs 2 --shard "$k/4" --out "$work/shard-$k" 2>/dev/null || fail "shard $k/4 failed"
done
"$punchline" --lab-merge "$work"/shard-{3,1,0,2} --out "$work/merged" || fail "the merge failed"
diff -r "$work/one" "$work/merged" >/dev/null || fail "four shards merged differ from the whole run"
code=0
"$punchline" --lab-merge "$work"/shard-{0,1,3} --out "$work/partial" 2>"$work/partial.err" || code=$?
[ "$code" -eq 2 ] && grep -q 'shard 2 of 4 is missing' "$work/partial.err" || fail "a merge without shard 2 was not refused"

code=0
"$punchline" --lab "$lab" --shard 4/4 --out "$work/none" 2>"$work/shard.err" || code=$?
[ "$code" -eq 2 ] && grep -q 'K from 0 to N-1' "$work/shard.err" || fail "--shard 4/4 was not refused: $(cat "$work/shard.err")"

printf '{"configurations": [{"name": "a"}], "population": [{"profile": "default", "weight": -2}]}' >"$work/bad.json"
code=0
"$punchline" --lab "$work/bad.json" --out "$work/bad" 2>"$work/bad.err" || code=$?
[ "$code" -eq 2 ] || fail "a weight below 0 gave exit code $code, not 2"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] && grep -q "bad.json: \$.population\[0\].weight: expected" "$work/bad.err" ||
  fail "a weight below 0 did not give one line naming file and path: $(cat "$work/bad.err")"
echo "lab-runs: --jobs 1 and 3 equal, four shards merged equal, a bad file refused"
