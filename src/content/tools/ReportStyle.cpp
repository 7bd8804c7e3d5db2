#include "content/tools/ReportStyle.h"

namespace content {

// Text and marks hold WCAG AA's 4.5:1 against what they sit on.
// Marks are monospace so the page writer can pack them in rows by their text's length.
const char* const kReportStyle = R"css(
* { box-sizing: border-box; }
body { margin: 0; font: 13px/1.4 "DejaVu Sans", Verdana, sans-serif; color: #1d2430; background: #f5f6f8; }
header { padding: 10px 16px 6px; background: #fff; border-bottom: 1px solid #d8dce3; }
h1 { font-size: 17px; margin: 0 0 4px; } h2 { font-size: 15px; margin: 0 0 6px; } h3 { font-size: 13px; margin: 10px 0 4px; }
code { font-family: "DejaVu Sans Mono", monospace; }
header p { margin: 3px 0; }
.verdict { font-weight: bold; display: inline-block; padding: 1px 8px; border-radius: 4px; }
.verdict.held { background: #dcf3e1; color: #17612b; } .verdict.failed { background: #fbdcdc; color: #9b1c1c; }
.facts, .muted { color: #5d6675; }
.legend .ev, .legend .band { position: static; display: inline-block; margin-right: 4px; }
.timeline { overflow-x: auto; background: #fff; border-bottom: 1px solid #d8dce3; }
.lanes { position: relative; }
.lane { display: flex; border-top: 1px solid #e6e9ee; }
.lane[data-group="0"] { background: #fbfbf4; }
.lane[data-group="6"] { background: #f7f4fc; }
.lane-title { position: sticky; left: 0; z-index: 2; flex: 0 0 190px; padding: 3px 8px; white-space: nowrap; overflow: hidden; background: inherit;
  background-color: #fff; border-right: 1px solid #d8dce3; font-weight: bold; font-size: 11.5px; }
.lane[data-group="0"] .lane-title { background-color: #fbfbf4; } .lane[data-group="6"] .lane-title { background-color: #f7f4fc; }
.track { position: relative; flex: 1 1 auto;
  background-image: repeating-linear-gradient(to right, #eef0f3 0 1px, transparent 1px var(--second));
  background-position: 12px 0; }
.axis .track { height: 20px; } .axis { position: sticky; top: 0; background: #fff; z-index: 3; }
.tick { position: absolute; top: 2px; font-size: 11px; color: #5d6675; border-left: 1px solid #9aa3b0; padding-left: 2px; }
.ev { position: absolute; height: 16px; padding: 0 3px; border-radius: 3px; white-space: nowrap; text-decoration: none;
  font: 11px/15px "DejaVu Sans Mono", monospace; border: 1px solid; color: #1d2430; }
.ev.call { background: #f1f3f6; border-color: #b7bfcc; }
.ev.event { background: #e3eefc; border-color: #7ea6dc; }
.ev.failure { background: #fde2e2; border-color: #d46b6b; color: #8c1a1a; }
.ev.retry { background: #fff0d6; border-color: #d9a441; }
.ev.revenue { background: #def5e5; border-color: #5fae78; }
.ev.held { box-shadow: 0 0 0 2px #1e7b3c; } .ev.failed { box-shadow: 0 0 0 2px #d42a2a; font-weight: bold; }
.ev:hover { z-index: 5; outline: 2px solid #1d2430; }
.expect { position: absolute; height: 16px; padding: 0 4px; border-radius: 8px; white-space: nowrap; text-decoration: none;
  font: bold 11px/16px "DejaVu Sans Mono", monospace; color: #fff; }
.expect.held { background: #1e7b3c; } .expect.failed { background: #d42a2a; }
.band { position: absolute; top: 2px; height: 16px; font-size: 11px; line-height: 16px; white-space: nowrap; border-radius: 3px; }
.band-label { position: absolute; left: 4px; }
.band.span { background: repeating-linear-gradient(135deg, #e8ddf7 0 6px, #d6c4f0 6px 12px); color: #4a2a80; border: 1px solid #a98bd8; }
.band.span.alarming { background: repeating-linear-gradient(135deg, #fbdcdc 0 6px, #f5c2c2 6px 12px); color: #8c1a1a;
  border-color: #d46b6b; }
.band.state.source { background: #e0f1f4; color: #1d5c68; border: 1px solid #9fcfd9; }
.band.state.online { background: #e2f4e7; color: #1f6b36; } .band.state.offline { background: #fbdcdc; color: #9b1c1c; }
.none { position: absolute; left: 16px; top: 2px; font-size: 11px; color: #5d6675; }
.panels { display: flex; flex-wrap: wrap; gap: 12px; padding: 12px 16px; align-items: flex-start; }
.panels section, #log { background: #fff; border: 1px solid #d8dce3; border-radius: 6px; padding: 10px 12px; }
#expectations { flex: 1 1 100%; }
#consent, #remote { flex: 1 1 560px; }
table { border-collapse: collapse; width: 100%; }
td, th { text-align: left; vertical-align: top; padding: 2px 6px; border-bottom: 1px solid #eef0f3; font-size: 12px; }
td.at { white-space: nowrap; }
td.value, td.expectation { font-family: "DejaVu Sans Mono", monospace; font-size: 11px; word-break: break-all; }
tr.failed td { background: #fde8e8; color: #8c1a1a; } tr.held td.mark { color: #1e7b3c; } td.mark { font-weight: bold; }
tr.muted td { color: #5d6675; } td.held { color: #17612b; font-weight: bold; }
#log { margin: 0 16px 16px; }
ol.log { font: 11px/1.5 "DejaVu Sans Mono", monospace; margin: 6px 0 0; padding-left: 4em; word-break: break-all; }
ol.log li:target { background: #fff3b0; }
)css";

}  // namespace content
