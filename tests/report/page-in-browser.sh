#!/usr/bin/env bash
# The scenario report in a real browser: a scenario with one wrong expectation is run with --report, headless
# Chromium screenshots the page and dumps its DOM, and the DOM must hold the lanes and the failed mark.
# Exit 77 (skipped) when no Chromium is installed: `scripts/bootstrap --page-tests` installs it.
# Usage: page-in-browser.sh PUNCHLINE SCENARIO [SCREENSHOT]
set -euo pipefail
punchline="$1" scenario="$2" screenshot="${3:-}"

browser="$(command -v chromium || command -v chromium-browser || true)"
if [ -z "$browser" ]; then
  echo "skipped: no chromium on PATH (test-only; scripts/bootstrap --page-tests installs Debian's chromium)"
  exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "page-in-browser: $*" >&2
  exit 1
}

code=0
"$punchline" --scenario "$scenario" --report "$work/report.html" >"$work/run.out" 2>&1 || code=$?
[ "$code" -eq 1 ] || { cat "$work/run.out" >&2; fail "expected exit 1 from a scenario with one wrong expectation, got $code"; }
[ -s "$work/report.html" ] || fail "no report written though the scenario failed"

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --user-data-dir="$work/profile")
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)  # Chromium refuses to run as root inside its sandbox
page="file://$work/report.html"
timeout 60 "$browser" "${flags[@]}" --screenshot="$work/report.png" --window-size=1400,900 "$page" >"$work/shot.out" 2>&1 ||
  { cat "$work/shot.out" >&2; fail "chromium could not take the screenshot"; }
# A PNG of the window's size: the signature, then IHDR's width and height (big-endian 1400 x 900).
[ "$(head -c 8 "$work/report.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"
[ "$(od -An -j16 -N8 -tx1 "$work/report.png" | tr -d ' \n')" = "0000057800000384" ] || fail "the screenshot is not 1400x900"
[ -n "$screenshot" ] && cp "$work/report.png" "$screenshot"

timeout 60 "$browser" "${flags[@]}" --dump-dom "$page" >"$work/dom.html" 2>"$work/dom.err" ||
  { cat "$work/dom.err" >&2; fail "chromium could not load the page"; }

for lane in "Expectations" "Launch and scenes" "Connectivity and focus" "Consent" "Remote configuration" \
  "MAX Interstitial" "MAX AppOpen" "Interstitial gate" "App-open gate" "AppMetrica GameData"; do
  grep -q "<div class=\"lane-title\">$lane</div>" "$work/dom.html" || fail "lane \"$lane\" is missing from the page"
done
grep -q '<a class="expect failed"[^>]*>✗ events\[2\] "refused"</a>' "$work/dom.html" ||
  fail "the failed expectation events[2] \"refused\" is not marked on the timeline"
grep -q 'class="ev call failed"[^>]*title="line [0-9]* · t [0-9.]* s' "$work/dom.html" ||
  fail "the line seen instead of the failed step is not marked failed with its log line on hovering"
grep -q '<p class="verdict failed">FAILED: 1 of ' "$work/dom.html" || fail "the verdict does not say one expectation failed"
echo "page-in-browser: lanes and the failed expectation are on the page"
