#!/usr/bin/env bash
# A page the game writes, checked in headless Chromium against axe-core's WCAG 2 A and AA rules and its best
# practices (landmarks, table headers): the scenario report (KIND report, INPUT a scenario) or the lab page
# (KIND lab, INPUT a lab file). The page itself has no script: a copy of it gets axe and a runner that writes
# the violations into the DOM, which Chromium dumps.
# Exit 77 (skipped) without Chromium or axe-core: `scripts/bootstrap --page-tests` installs both.
# Usage: page-axe.sh PUNCHLINE KIND INPUT
set -euo pipefail
punchline="$1" kind="$2" input="$3"
root="$(cd "$(dirname "$0")/../.." && pwd)"
axe="${AXE_CORE:-$root/.page-tests/node_modules/axe-core/axe.min.js}"

browser="$(command -v chromium || command -v chromium-browser || true)"
if [ -z "$browser" ]; then
  echo "skipped: no chromium on PATH (test-only; scripts/bootstrap --page-tests installs Debian's chromium)"
  exit 77
fi
if [ ! -f "$axe" ]; then
  echo "skipped: no axe-core at $axe (test-only; scripts/bootstrap --page-tests installs it from the npm registry)"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "page-axe: $*" >&2
  exit 1
}

case "$kind" in
  report)
    "$punchline" --scenario "$input" --report "$work/page.html" >"$work/run.out" 2>&1 || true
    ;;
  lab)
    "$punchline" --lab "$input" --jobs 2 --out "$work/lab" >"$work/run.out" 2>&1 || { cat "$work/run.out" >&2; fail "the lab did not run"; }
    cp "$work/lab/lab.html" "$work/page.html"
    ;;
  *) fail "KIND is report or lab, not $kind" ;;
esac
[ -s "$work/page.html" ] || { cat "$work/run.out" >&2; fail "no page written"; }
grep -qi '<script' "$work/page.html" && fail "the page itself carries a script"

cp "$axe" "$work/axe.min.js"
runner='<script src="axe.min.js"></script><script>
function put(text) { const pre = document.createElement("pre"); pre.id = "axe-result"; pre.textContent = text; document.body.appendChild(pre); }
axe.run(document, {runOnly: {type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"]}, resultTypes: ["violations"]})
  .then(r => put("AXE " + JSON.stringify(r.violations.map(v => ({id: v.id, nodes: v.nodes.length,
     first: v.nodes[0] && v.nodes[0].target.join(" "), why: v.nodes[0] && v.nodes[0].failureSummary})))))
  .catch(e => put("AXE-ERROR " + e));
</script>'
page="$(cat "$work/page.html")"
[ "${page%</body></html>}" != "$page" ] || fail "the page does not end in </body></html>"
printf '%s%s</body></html>\n' "${page%</body></html>}" "$runner" >"$work/checked.html"

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile" --allow-file-access-from-files)
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # Chromium refuses to run as root inside its sandbox
timeout 120 "$browser" "${flags[@]}" --virtual-time-budget=60000 --dump-dom "file://$work/checked.html" \
  >"$work/dom.html" 2>"$work/dom.err" || { tail -5 "$work/dom.err" >&2; fail "chromium could not load the page"; }
result="$(grep -o '<pre id="axe-result">AXE[-A-Z]* .*' "$work/dom.html" | head -1 | sed -e 's#^<pre id="axe-result">##' -e 's#</pre>.*##' || true)"
[ -n "$result" ] || fail "axe-core gave no result"
[ "$result" = "AXE []" ] || fail "WCAG 2 AA violations on the $kind page: ${result#AXE }"
echo "page-axe: the $kind page passes axe-core's WCAG 2 A and AA rules and its best practices"
