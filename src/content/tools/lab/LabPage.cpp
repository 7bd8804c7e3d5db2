/*
 * Builds one HTML page from a lab's results, with its styles inline and its charts drawn as SVG,
 * so it needs no other file. labPage appends to a single string in page order, and each helper
 * adds a complete table, figure or section to it. A configuration is known by its position: the
 * same index reads its name, intervals, values, refusals and session counts, and position 0 is the
 * baseline. Text taken from the results passes through html() before it joins the markup, while
 * the fixed pieces of markup are added raw.
 */
#include "content/tools/lab/LabPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/tools/HtmlText.h"
#include "platform/store/Json.h"

namespace content {
namespace {

// Colours hold 4.5:1 against white for text and marks; bars are told apart by their row too.
constexpr const char* kStyle = R"css(
* { box-sizing: border-box; }
body { margin: 0; font: 14px/1.45 "DejaVu Sans", Verdana, sans-serif; color: #1d2430; background: #f5f6f8; }
header { padding: 12px 20px 8px; background: #fff; border-bottom: 1px solid #d8dce3; }
h1 { font-size: 19px; margin: 0 0 4px; } h2 { font-size: 16px; margin: 0 0 8px; } h3 { font-size: 14px; margin: 12px 0 4px; }
main { padding: 12px 20px 20px; display: flex; flex-direction: column; gap: 12px; }
section { background: #fff; border: 1px solid #d8dce3; border-radius: 6px; padding: 10px 14px; }
table { border-collapse: collapse; margin: 4px 0 10px; }
caption { text-align: left; font-weight: bold; padding: 6px 0 2px; }
th, td { text-align: left; padding: 3px 10px 3px 0; border-bottom: 1px solid #e6e9ee; vertical-align: top; }
td.num { font-family: "DejaVu Sans Mono", monospace; text-align: right; white-space: nowrap; }
.facts { color: #4a5363; }
.up { color: #17612b; } .down { color: #9b1c1c; }
code { font-family: "DejaVu Sans Mono", monospace; font-size: 12px; word-break: break-all; }
figure { margin: 8px 0 14px; } figcaption { font-weight: bold; margin-bottom: 2px; }
)css";

// Picked by position modulo the array's size, so a seventh configuration takes the first colour
// again.
constexpr const char* kBarColours[] = {"#1f5fa8", "#a8481f", "#2e6b30", "#6a3d9a", "#7a5a00", "#a0265f"};

// The sign is dropped only when nothing but zeros follows it: at two decimals -0.001 gives "0.00",
// while -0.01 keeps its minus.
std::string fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    const std::string s = text;
    return s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos ? s.substr(1) : s;  // no "-0.00"
}

int decimalsFor(const std::string& unit) { return unit == "USD" ? 5 : unit == "share" ? 3 : 2; }

// One value has no spread to build an interval from, so fewer than two give "n/a".
std::string interval(const LabInterval& i, int decimals) {
    if (i.n < 2) return "n/a";
    return fixed(i.low, decimals) + " to " + fixed(i.high, decimals);
}

/// The difference's sign in words, when its interval leaves out 0.
std::string verdict(const LabInterval& d) {
    // An interval of 0.1 to 0.3 reads as higher and -0.2 to 0.3 as no clear difference; a bound of
    // exactly 0 counts as unclear too. The result can hold markup, so it must not be passed
    // through html().
    if (d.n < 2) return "too few players";
    if (d.low > 0) return "<span class=\"up\">higher</span>";
    if (d.high < 0) return "<span class=\"down\">lower</span>";
    return "no clear difference";
}

// A mean needs one player but an interval needs two, so a row with a single player shows its mean
// beside "n/a".
void metricTable(std::string& out, const LabResults& r, const LabMetric& m) {
    const int dp = decimalsFor(m.unit);
    out += "<table><caption>" + html(m.title) + " (" + html(m.unit) +
           ")</caption><thead><tr><th scope=\"col\">configuration</th><th scope=\"col\">players</th>"
           "<th scope=\"col\">mean</th><th scope=\"col\">95% interval</th><th scope=\"col\">difference from "
           "baseline</th><th scope=\"col\">95% interval of the difference</th><th scope=\"col\">reading</th></tr>"
           "</thead><tbody>";
    for (size_t c = 0; c < r.configurations.size(); ++c) {
        const LabInterval& v = m.configurations[c];
        out += "<tr><th scope=\"row\">" + html(r.configurations[c]) + (c == 0 ? " (baseline)" : "") +
               "</th><td class=\"num\">" + std::to_string(v.n) + "</td><td class=\"num\">" +
               (v.n > 0 ? fixed(v.mean, dp) : "n/a") + "</td><td class=\"num\">" + interval(v, dp) + "</td>";
        // The baseline has no difference from itself; the three dashes fill its row to the seven
        // columns of the header.
        if (c == 0) {
            out += "<td>-</td><td>-</td><td>-</td></tr>";
            continue;
        }
        // Differences are stored by configuration position like the means, so entry 0 is there but
        // not read.
        const LabInterval& d = m.differences[c];
        out += "<td class=\"num\">" + (d.n > 0 ? fixed(d.mean, dp) : "n/a") + "</td><td class=\"num\">" +
               interval(d, dp) + "</td><td>" + verdict(d) + "</td></tr>";
    }
    out += "</tbody></table>";
}

/// One histogram row per configuration over a shared range, the mean marked.
void distribution(std::string& out, const LabResults& r, const LabMetric& m, size_t index) {
    // Sizes are in SVG units. Names take the left 150, and a row of 46 leaves 36 for its tallest
    // bar.
    constexpr int kBins = 24, kWidth = 720, kLabel = 150, kRow = 46, kTop = 8, kAxis = 22;
    // The inverted start lets the first value set both ends. The range covers all configurations,
    // so a given x means the same value in each row.
    double low = INFINITY, high = -INFINITY;
    for (const auto& values : m.values)
        for (double v : values) low = std::min(low, v), high = std::max(high, v);
    // With no values at all low is still above high, and the figure is left out.
    if (!(low <= high)) return;
    // When all values are equal the range would be zero and the divisions below would fail.
    // Widening it to 1 puts them all in the first bin.
    if (high - low < 1e-9) high = low + 1;
    // The right margin of 10 leaves 560 for the bars.
    const int plot = kWidth - kLabel - 10;
    // Two configurations give 8 + 92 + 22 = 122.
    const int height = kTop + kRow * static_cast<int>(r.configurations.size()) + kAxis;
    // The metric's index keeps ids unique on the page, and aria-labelledby uses the id to name the
    // chart by its caption.
    const std::string id = "dist-" + std::to_string(index);
    const int dp = decimalsFor(m.unit);
    out += "<figure><figcaption id=\"" + id + "\">" + html(m.title) + ": players by value</figcaption>";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-labelledby=\"" + id + "\" width=\"" +
           std::to_string(kWidth) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
           std::to_string(kWidth) + " " + std::to_string(height) + "\">";
    for (size_t c = 0; c < r.configurations.size(); ++c) {
        std::vector<int> bins(kBins, 0);
        for (double v : m.values[c]) {
            // Over a range of 0 to 12, a value of 6 falls in bin 12. The highest value computes to
            // 24, one past the end, and the clamp brings it back to bin 23.
            const int b = std::clamp(static_cast<int>((v - low) / (high - low) * kBins), 0, kBins - 1);
            ++bins[static_cast<size_t>(b)];
        }
        // Each row is scaled to its own fullest bin, so bar heights compare within a configuration
        // and not between two. The floor of 1 prevents a division by zero when a configuration has
        // no values.
        const int most = std::max(1, *std::max_element(bins.begin(), bins.end()));
        // The foot of the row's bars: 48 for the first configuration, 94 for the second.
        const int base = kTop + kRow * static_cast<int>(c + 1) - 6;
        const char* colour = kBarColours[c % std::size(kBarColours)];
        out += "<text x=\"0\" y=\"" + std::to_string(base - 12) + "\" font-size=\"12\" fill=\"#1d2430\">" +
               html(r.configurations[c]) + "</text>";
        for (int b = 0; b < kBins; ++b) {
            // Integer division rounds down. If the fullest bin holds 40 players, 10 players draw 9
            // units and a single player draws 0, which is skipped.
            const int h = bins[static_cast<size_t>(b)] * (kRow - 10) / most;
            if (h == 0) continue;
            // Multiplying before dividing keeps the rounding from adding up: bin 23 starts at 150
            // + 536 = 686, while 23 steps of a rounded 23 would start it at 679. The width of 22
            // leaves a gap between bars.
            const int x = kLabel + b * plot / kBins;
            out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(base - h) + "\" width=\"" +
                   std::to_string(plot / kBins - 1) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour +
                   "\"><title>" + std::to_string(bins[static_cast<size_t>(b)]) + " players</title></rect>";
        }
        const LabInterval& v = m.configurations[c];
        if (v.n > 0) {
            // Uses the same scale as the bins: a mean of 3 over 0 to 12 lands at 150 + 140 = 290.
            const int x = kLabel + static_cast<int>((v.mean - low) / (high - low) * plot);
            out += "<line x1=\"" + std::to_string(x) + "\" x2=\"" + std::to_string(x) + "\" y1=\"" +
                   std::to_string(base - kRow + 10) + "\" y2=\"" + std::to_string(base) +
                   "\" stroke=\"#1d2430\" stroke-width=\"2\" stroke-dasharray=\"3 2\"><title>mean " + fixed(v.mean, dp) +
                   "</title></line>";
        }
        // Drawn for a configuration without values too, so its row shows as empty instead of
        // missing.
        out += "<line x1=\"" + std::to_string(kLabel) + "\" x2=\"" + std::to_string(kLabel + plot) + "\" y1=\"" +
               std::to_string(base) + "\" y2=\"" + std::to_string(base) + "\" stroke=\"#5d6675\"/>";
    }
    const int axisY = height - 6;
    for (int t = 0; t <= 4; ++t) {
        // Five labels at the quarters of the range, at x 150, 290, 430, 570 and 710. The outer two
        // are anchored at their start and end so that their text stays inside the plot.
        const int x = kLabel + t * plot / 4;
        out += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(axisY) +
               "\" font-size=\"11\" fill=\"#1d2430\" text-anchor=\"" + (t == 0 ? "start" : t == 4 ? "end" : "middle") +
               "\">" + fixed(low + (high - low) * t / 4, dp) + "</text>";
    }
    out += "</svg></figure>";
}

// Words one count of the session model: a fixed count is the bare number,
// {"model":"uniform","min":2,"max":6} reads "uniform 2 to 6", and any other model is worded as
// geometric. Absent keys fall back to the defaults given here.
std::string countText(const pl::Json::Value& c) {
    const std::string model = c.value("model", "fixed");
    if (model == "fixed") return std::to_string(c.value("value", 0));
    if (model == "uniform") return "uniform " + std::to_string(c.value("min", 0)) + " to " + std::to_string(c.value("max", 0));
    return "geometric, mean " + fixed(c.value("mean", 1.0), 1);
}

void populationSection(std::string& out, const LabResults& r) {
    const pl::Json::Value& d = r.description;
    double total = 0;
    // The total has to be known before the first row, since each share divides by it: weights 3
    // and 1 become 75.0% and 25.0%.
    for (const pl::Json::Value& p : d["population"]) total += p["weight"].get<double>();
    out += "<section id=\"population\"><h2>Population and session model</h2><table><thead><tr>"
           "<th scope=\"col\">phone</th><th scope=\"col\">weight</th><th scope=\"col\">share</th>"
           "<th scope=\"col\">profile</th><th scope=\"col\">stored state</th></tr></thead><tbody>";
    for (const pl::Json::Value& p : d["population"]) {
        const double w = p["weight"].get<double>();
        // A profile or state given as text is shown as that text, and one written out as an object
        // is shown as its JSON. An empty state reads "fresh install".
        out += "<tr><th scope=\"row\">" + html(p["name"].get<std::string>()) + "</th><td class=\"num\">" + fixed(w, 2) +
               "</td><td class=\"num\">" + fixed(100 * w / total, 1) + "%</td><td><code>" +
               html(p["profile"].is_string() ? p["profile"].get<std::string>() : p["profile"].dump()) +
               "</code></td><td><code>" +
               html(p["state"].is_string() ? p["state"].get<std::string>()
                                            : p["state"].empty() ? "fresh install" : p["state"].dump()) +
               "</code></td></tr>";
    }
    const pl::Json::Value& s = d["sessions"];
    // The away ranges are indexed as pairs, so each needs two numbers: the earliest and latest
    // start, then the shortest and longest stay.
    out += "</tbody></table><p>" + std::to_string(d["players"].get<int>()) + " players, seed " +
           std::to_string(d["seed"].get<int>()) + ". Each player draws a phone by weight, then sessions: " +
           countText(s["launches"]) + " per player; levels won per session: " + countText(s["levels"]) +
           "; Restart pressed once on a level with chance " + fixed(s["restartChance"].get<double>(), 2) +
           "; away from the app " + countText(s["awayPeriods"]) + " times per session, starting " +
           fixed(s["awayAfter"][0].get<double>(), 0) + " to " + fixed(s["awayAfter"][1].get<double>(), 0) +
           " s into it, for " + fixed(s["awaySeconds"][0].get<double>(), 0) + " to " +
           fixed(s["awaySeconds"][1].get<double>(), 0) + " s.</p></section>";
}

void configurationSection(std::string& out, const LabResults& r) {
    out += "<section id=\"configurations\"><h2>Configurations</h2><table><thead><tr><th scope=\"col\">name</th>"
           "<th scope=\"col\">remote answer</th></tr></thead><tbody>";
    for (const pl::Json::Value& c : r.description["configurations"]) {
        out += "<tr><th scope=\"row\">" + html(c["name"].get<std::string>()) + "</th><td>";
        // Text values are shown without the quotes that dump() would put around them; other values
        // appear as JSON.
        for (const auto& [key, value] : c["remote"].items())
            out += "<div><code>" + html(key) + ": " + html(value.is_string() ? value.get<std::string>() : value.dump()) +
                   "</code></div>";
        out += "</td></tr>";
    }
    out += "</tbody></table></section>";
}

void refusedSection(std::string& out, const LabResults& r) {
    out += "<section id=\"refused\"><h2>Requests refused and why</h2>";
    // All configurations are looked at first, so a sentence replaces the table only when none of
    // them has a refusal.
    bool any = false;
    for (const auto& reasons : r.refused) any = any || !reasons.empty();
    if (!any) {
        out += "<p>No refusals recorded: the ads manager wrote no decision line that refused a request.</p></section>";
        return;
    }
    out += "<table><thead><tr><th scope=\"col\">configuration</th><th scope=\"col\">reason</th>"
           "<th scope=\"col\">refusals</th></tr></thead><tbody>";
    // A configuration with no refusals adds no row, even when others have some.
    for (size_t c = 0; c < r.configurations.size(); ++c)
        for (const auto& [reason, count] : r.refused[c])
            out += "<tr><th scope=\"row\">" + html(r.configurations[c]) + "</th><td>" + html(reason) +
                   "</td><td class=\"num\">" + std::to_string(count) + "</td></tr>";
    out += "</tbody></table></section>";
}

}  // namespace

// The description must hold the lab's name, configurations, population, players, seed and sessions
// in the expected types, because the sections read them without checking.
std::string labPage(const LabResults& r) {
    const std::string name = r.description["lab"].get<std::string>();
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Pacing lab: " +
                      html(name) + "</title><style>" + kStyle + "</style></head><body>";
    out += "<header><h1>Pacing lab: " + html(name) + "</h1><p class=\"facts\">" + std::to_string(r.players) +
           " players; sessions per configuration: ";
    // The count of unfinished sessions appears only when it is not zero, as in "base 40, fast 40
    // (2 not completed)".
    for (size_t c = 0; c < r.configurations.size(); ++c)
        out += (c ? ", " : "") + html(r.configurations[c]) + " " + std::to_string(r.sessions[c]) +
               (r.incomplete[c] ? " (" + std::to_string(r.incomplete[c]) + " not completed)" : "");
    // front() needs at least one configuration, and it is the one marked as baseline in the
    // tables.
    out += ". Baseline: " + html(r.configurations.front()) + ".</p></header><main>";
    out += "<section id=\"assumptions\"><h2>What the numbers assume</h2><p>Every session is the real game and its "
           "advertising code on a simulated phone: the device profiles script connectivity, consent, fill, prices "
           "and the time a person spends on an ad, and a bot plays, winning levels at a bot's pace and leaving the "
           "app when the session model says. The numbers say what the configurations do to these players on these "
           "phones; real players differ in pace, in how long they stay and in what they click, so read the "
           "differences between configurations rather than the levels. Revenue is the profiles' prices, not a "
           "market's.</p><p>" +
           html(kLabMethod) + "</p></section>";
    out += "<section id=\"results\"><h2>Results</h2>";
    // Every metric gets a table; the charts further down are kept for those flagged as headline.
    for (const LabMetric& m : r.metrics) metricTable(out, r, m);
    out += "</section><section id=\"distributions\"><h2>Distributions over players</h2><p>One row of bars per "
           "configuration on a shared scale; the dashed line is the mean.</p>";
    // The position among all metrics is passed on, not a count of charts drawn, so chart ids can
    // skip numbers but do not repeat.
    for (size_t i = 0; i < r.metrics.size(); ++i)
        if (r.metrics[i].headline) distribution(out, r, r.metrics[i], i);
    out += "</section>";
    refusedSection(out, r);
    configurationSection(out, r);
    populationSection(out, r);
    out += "</main></body></html>\n";
    return out;
}

}  // namespace content
