/*
 * Turns the record of one scenario run into a single HTML page and writes it to disk. The log's
 * last time fixes a scale from seconds to pixels; buildLanes then sorts outcomes, log lines and
 * time spans into lanes of marks and bands, and appendLane packs these into rows and writes them
 * as positioned elements. Header, timeline, panels and log listing are appended in page order to
 * one string. The functions that deal with the file system report trouble as a text, with an empty
 * string meaning success.
 */
#include "tools/ScenarioReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "tools/HtmlText.h"
#include "tools/LogLine.h"
#include "tools/ReportConsent.h"
#include "tools/ReportGates.h"
#include "tools/ReportLanes.h"
#include "tools/ReportPanels.h"
#include "tools/ReportRemote.h"
#include "tools/ReportStyle.h"

namespace content {
namespace {

constexpr double kPad = 12;           // pixels before time 0 and after the last line
constexpr double kTrackWidth = 1060;  // pixels the run is fitted into (a 1400-pixel window), within the scale's bounds
constexpr double kCharWidth = 6.7;    // pixels per character of the marks' monospace font
constexpr double kRowHeight = 17, kBandHeight = 20;
constexpr size_t kLabelChars = 34;
constexpr double kTitleWidth = 190, kRightRoom = 110;  // the lane titles' column; room for marks at the end

/// A mark on a lane at one moment: a log line, or an expectation.
struct Mark {
    double t = 0;
    std::string label, classes, title, href;
};

/// A band on a lane: a gate closed, a consent wait, a connectivity state.
struct Band {
    double from = 0, to = 0;
    std::string label, classes, title;
};

struct LaneContent {
    std::vector<Mark> marks;
    std::vector<Band> bands;
};

// At 30 pixels per second, 2 s lies at 12 + 60 = 72, and a run of 10 s is 312 + 12 = 324 pixels
// wide.
struct Scale {
    double pxPerSecond = 30, seconds = 1;
    double x(double t) const { return kPad + t * pxPerSecond; }
    double width() const { return x(seconds) + kPad; }
};

// `format` must take exactly one double; the result is cut at 31 characters.
std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The limit includes the ellipsis: a label of 40 bytes keeps its first 33. The ellipsis itself is
// three bytes in UTF-8, so the result's size() can reach 36.
std::string shortened(const std::string& label) {
    return label.size() <= kLabelChars ? label : label.substr(0, kLabelChars - 1) + "\xE2\x80\xA6";
}

// The switch has no default, so compilers that warn about unhandled enumerators can point here
// when a tone is added; the return after it serves values outside the enum.
const char* spanClass(SpanTone tone) {
    switch (tone) {
        case SpanTone::Wait: return "span";
        case SpanTone::Fault: return "span alarming";
        case SpanTone::State: return "state source";
    }
    return "span";
}

const char* toneClass(Tone tone) {
    switch (tone) {
        case Tone::Call: return "call";
        case Tone::Event: return "event";
        case Tone::Failure: return "failure";
        case Tone::Retry: return "retry";
        case Tone::Revenue: return "revenue";
    }
    return "call";
}

/// "events[2] \"timeout\"" of "events[2] \"timeout\" adjust/sharing/* {...}".
std::string expectationName(const ScenarioOutcome& o) {
    // Cuts at the first space, or after the closing quote when a label follows it. "prefs.LevelNo"
    // has no space and stays whole. A window has the same expectation text as its step, so the
    // suffix tells the two apart.
    const std::string& e = o.expectation;
    size_t end = e.find(' ');
    if (end != std::string::npos && end + 1 < e.size() && e[end + 1] == '"') end = e.find('"', end + 2) + 1;
    return e.substr(0, end) + (o.kind == ScenarioOutcome::Kind::Window ? " window" : "");
}

/// A held expectation's mark is small ("e3", "w11", "n0", "p LevelNo"); a failed one says which in full.
std::string expectationMark(const ScenarioOutcome& o) {
    if (!o.held) return "\xE2\x9C\x97 " + expectationName(o);
    const std::string& e = o.expectation;
    const size_t open = e.find('['), close = e.find(']');
    std::string id = e;
    // What follows the first dot: "prefs.LevelNo" gives "p LevelNo".
    if (o.kind == ScenarioOutcome::Kind::Stored)
        id = "p " + e.substr(e.find('.') + 1);
    else if (open != std::string::npos && close != std::string::npos)
        id = std::string(o.kind == ScenarioOutcome::Kind::Window ? "w" : e.substr(0, 1)) +
             e.substr(open + 1, close - open - 1);
    return "\xE2\x9C\x93" + id;
}

/// The log line whose mark an outcome rings: the line that met or broke it, or was seen instead of it.
std::optional<size_t> ringedLine(const ScenarioOutcome& o) {
    // For a failed step `line` is only the place the search started after, so the near miss is
    // ringed instead, if there was one.
    if (o.kind == ScenarioOutcome::Kind::Step) return o.held ? o.line : o.seenInstead;
    // A held ban's line is that of its `before` step, which neither met nor broke the ban.
    if (o.kind == ScenarioOutcome::Kind::Never) return o.held ? std::nullopt : o.line;
    return o.line;
}

std::string lineTitle(const std::vector<pl::Json::Value>& log, size_t i) {
    return "line " + std::to_string(i + 1) + " \xC2\xB7 t " + formatted("%.3f", lineTime(log[i])) + " s\n" + log[i].dump();
}

/// Connectivity polls repeat the same answer every second: one band per run of equal answers.
void addConnectivityBand(LaneContent& lane, const pl::Json::Value& line, size_t i, const std::string& label) {
    // The first answer opens a band of no length, an equal one moves its end, and a different one
    // closes it and opens the next. Answers A at 1, 2 and 3 s and B at 4 s give A from 1 to 4 and
    // B from 4 on; buildLanes later stretches the last band to the end.
    const double t = lineTime(line);
    if (!lane.bands.empty() && lane.bands.back().label == label) {
        lane.bands.back().to = t;
        return;
    }
    if (!lane.bands.empty()) lane.bands.back().to = t;
    lane.bands.push_back({t, t, label, "state " + label, "from line " + std::to_string(i + 1) + ": " + line.dump()});
}

// Gathers everything the timeline draws, keyed and ordered by lane. `end` is the right edge of the
// scale, at which marks of outcomes and open bands are cut.
std::map<LaneKey, LaneContent> buildLanes(const ScenarioRunRecord& run, double end) {
    std::map<LaneKey, LaneContent> lanes;
    const LaneKey expectations{LaneGroup::Expectations, 0, "Expectations"};
    // Indexing the map creates the lane, so this one and the two gate lanes appear even when
    // nothing falls on them.
    lanes[expectations];
    const LaneKey gates[] = {{LaneGroup::Gates, 0, "Interstitial gate"}, {LaneGroup::Gates, 1, "App-open gate"}};
    for (const LaneKey& gate : gates) lanes[gate];

    // Outcomes by the log line they ring, filled before the log is walked so that each mark can
    // take its colour and title from them. The pointers lead into run.outcomes, which outlives
    // this call.
    std::map<size_t, std::vector<const ScenarioOutcome*>> marked;
    for (const ScenarioOutcome& o : run.outcomes) {
        // An outcome without a line still needs a place: a step goes to time 0, since nothing was
        // found before it, and a ban or stored value to the end, where it is settled. Its link
        // then leads to the expectations instead of a log line.
        Mark m{o.line ? std::min(end, lineTime(run.log[*o.line])) : (o.kind == ScenarioOutcome::Kind::Step ? 0.0 : end),
               expectationMark(o), o.held ? "expect held" : "expect failed",
               std::string(o.held ? "held: " : "failed: ") + o.failureText(),
               o.line ? "#L" + std::to_string(*o.line + 1) : "#expectations"};
        lanes[expectations].marks.push_back(std::move(m));
        if (const std::optional<size_t> at = ringedLine(o)) marked[*at].push_back(&o);
    }
    // Outcomes arrive grouped by kind, not by time, while the row packing works best from left to
    // right. The stable sort keeps outcomes of the same moment in their checking order.
    std::stable_sort(lanes[expectations].marks.begin(), lanes[expectations].marks.end(),
                     [](const Mark& a, const Mark& b) { return a.t < b.t; });

    // Read by the log's index below, so it has to hold one entry per log line, in the same order.
    const std::vector<PlacedLine> placed = placeLines(run.log);
    for (size_t i = 0; i < run.log.size(); ++i) {
        LaneContent& lane = lanes[placed[i].lane];
        if (lineText(run.log[i], "service") == "connectivity" && lineText(run.log[i], "name") == "reachability") {
            addConnectivityBand(lane, run.log[i], i, placed[i].label);
            continue;
        }
        Mark m{lineTime(run.log[i]), placed[i].label, std::string("ev ") + toneClass(placed[i].tone),
               lineTitle(run.log, i), "#L" + std::to_string(i + 1)};
        if (const auto found = marked.find(i); found != marked.end()) {
            // One failed expectation marks the line as failed, even when others held on it; the
            // title lists them all.
            const bool failed = std::any_of(found->second.begin(), found->second.end(),
                                            [](const ScenarioOutcome* o) { return !o->held; });
            m.classes += failed ? " failed" : " held";
            for (const ScenarioOutcome* o : found->second)
                m.title += std::string(o->held ? "\nheld: " : "\nfailed: ") + o->failureText();
        }
        lane.marks.push_back(std::move(m));
    }
    for (auto& [key, lane] : lanes)
        if (key.group == LaneGroup::Connectivity && !lane.bands.empty()) lane.bands.back().to = end;

    std::vector<TimeSpan> spans = pacingSpans(run.log);
    for (TimeSpan& s : consentSpans(run.log, end)) spans.push_back(std::move(s));
    // Tells remoteSourceSpans whether the run began with any stored key that has this prefix.
    const bool startedStored = std::any_of(run.prefsBefore.begin(), run.prefsBefore.end(),
                                           [](const auto& kv) { return kv.first.starts_with("Remote_"); });
    for (TimeSpan& s : remoteSourceSpans(run.log, end, startedStored)) spans.push_back(std::move(s));
    for (const TimeSpan& s : spans) {
        // Spans name their lane by title, so the titles of the lane keys, such as the two gates
        // above, must equal the spans' text exactly. A span whose lane doesn't exist is dropped.
        const auto lane =
            std::find_if(lanes.begin(), lanes.end(), [&s](const auto& l) { return l.first.title == s.lane; });
        if (lane == lanes.end()) continue;
        // A span still open when the run ends is cut there; its label says when it would end.
        const bool cut = s.to > end;
        // With the end at 20 s, a span up to 25.5 s is drawn to 20 and its label gains ", open at
        // 25.5 s".
        lane->second.bands.push_back({s.from, std::min(s.to, end),
                                      cut ? s.label + formatted(", open at %.1f s", s.to) : s.label, spanClass(s.tone),
                                      s.detail});
    }
    return lanes;
}

// An estimate, as the real text width is known only to the browser: ten characters take 8 + 67 =
// 75 pixels.
double markWidth(const Mark& m) { return 8 + kCharWidth * static_cast<double>(shortened(m.label).size()); }

/// Greedy rows: each item goes into the first row whose last item ends `gap` pixels before it starts.
class Rows {
public:
    explicit Rows(double gap) : gap_(gap) {}

    // A row remembers only where its last item ends. With a gap of 2 and a row ending at 100, an
    // item from 102 fits in that row and one from 101 goes to the next. An item that starts left
    // of earlier ones takes another row rather than overlapping them.
    size_t place(double from, double to) {
        size_t row = 0;
        while (row < ends_.size() && ends_[row] + gap_ > from) ++row;
        if (row == ends_.size()) ends_.push_back(0);
        ends_[row] = to;
        return row;
    }
    size_t count() const { return ends_.size(); }

private:
    double gap_;
    std::vector<double> ends_;
};

// Works in two passes: rows are assigned first, because the track's height depends on how many
// there are, and the elements are written afterwards with the remembered row numbers.
void appendLane(std::string& out, const LaneKey& key, const LaneContent& lane, const Scale& scale) {
    // A band's label may run past a short band: the row keeps room for it.
    Rows bandRows(-0.5), markRows(2);  // bands may touch (one state after another); marks keep apart
    std::vector<size_t> bandRow, markRow;
    for (const Band& b : lane.bands) {
        // At least 4 pixels, so that a band of no length can still be seen and hovered. The
        // drawing below repeats this formula, and the two must agree.
        const double x = scale.x(b.from), width = std::max(4.0, (b.to - b.from) * scale.pxPerSecond);
        bandRow.push_back(bandRows.place(x, x + std::max(width, 8 + kCharWidth * static_cast<double>(b.label.size()))));
    }
    for (const Mark& m : lane.marks) markRow.push_back(markRows.place(scale.x(m.t), scale.x(m.t) + markWidth(m)));
    const double bandsHeight = kBandHeight * static_cast<double>(bandRows.count());
    // Bands lie on top and marks below them. Two band rows and three mark rows make 40 + 51 + 4 =
    // 95 pixels; an empty lane keeps the height of one mark row, 21.
    const double height = std::max(kRowHeight, bandsHeight + kRowHeight * static_cast<double>(markRows.count())) + 4;
    out += "<div class=\"lane\" data-group=\"" + std::to_string(static_cast<int>(key.group)) +
           "\"><div class=\"lane-title\">";
    appendHtml(out, key.title);
    out += "</div><div class=\"track\" style=\"height:" + formatted("%.0f", height) + "px\">";
    for (size_t i = 0; i < lane.bands.size(); ++i) {
        const Band& b = lane.bands[i];
        out += "<span class=\"band " + b.classes + "\" style=\"left:" + formatted("%.1f", scale.x(b.from)) +
               "px;top:" + formatted("%.0f", kBandHeight * static_cast<double>(bandRow[i]) + 2) +
               "px;width:" + formatted("%.1f", std::max(4.0, (b.to - b.from) * scale.pxPerSecond)) + "px\" title=\"";
        appendHtml(out, b.title);
        out += "\"><span class=\"band-label\">";
        appendHtml(out, b.label);
        out += "</span></span>";
    }
    // The gate lanes are always created, so a run that never closed a gate gets a note here
    // instead of a blank track.
    if (key.group == LaneGroup::Gates && lane.bands.empty())
        out += "<span class=\"none\">open all run: no full-screen show pushed it</span>";
    for (size_t i = 0; i < lane.marks.size(); ++i) {
        const Mark& m = lane.marks[i];
        out += "<a class=\"" + m.classes + "\" href=\"" + m.href + "\" style=\"left:" + formatted("%.1f", scale.x(m.t)) +
               "px;top:" + formatted("%.0f", bandsHeight + kRowHeight * static_cast<double>(markRow[i]) + 2) +
               "px\" title=\"";
        appendHtml(out, m.title);
        out += "\">";
        // The visible text is shortened just as in markWidth, so it fits the room reserved for it;
        // the title above keeps the full text.
        appendHtml(out, shortened(m.label));
        out += "</a>";
    }
    out += "</div></div>\n";
}

void appendAxis(std::string& out, const Scale& scale) {
    double step = 1;
    // The condition also assigns, so `step` keeps the first interval that leaves 56 pixels between
    // ticks. At 30 pixels per second 1 s gives 30 and 2 s gives 60, so ticks come every 2 s.
    for (const double s : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 60.0, 120.0, 300.0})
        if ((step = s) * scale.pxPerSecond >= 56) break;
    out += "<div class=\"lane axis\"><div class=\"lane-title\">seconds</div><div class=\"track\">";
    for (double t = 0; t <= scale.seconds; t += step)
        out +=
            "<span class=\"tick\" style=\"left:" + formatted("%.1f", scale.x(t)) + "px\">" + formatted("%g", t) + "</span>";
    out += "</div></div>\n";
}

void appendTimeline(std::string& out, const ScenarioRunRecord& run) {
    // Starting at 1 gives an empty log a usable scale too.
    double end = 1;
    for (const pl::Json::Value& line : run.log) end = std::max(end, lineTime(line));
    Scale scale;
    // Leaves at least a second of room after the last line: a log ending at 34.2 s gets 36 s.
    scale.seconds = std::ceil(end + 1);
    // 36 s fit at about 29.4 pixels per second. A run of 200 s would get 5.3, is held at 12 and
    // makes the page wider than the window; a very short run stops at 120 instead of being
    // stretched across it.
    scale.pxPerSecond = std::clamp(kTrackWidth / scale.seconds, 12.0, 120.0);
    // For 36 s this is 1084 + 190 + 110 = 1384 pixels. The custom property hands the length of one
    // second to the style sheet.
    out += "<section class=\"timeline\"><div class=\"lanes\" style=\"width:" +
           formatted("%.0f", scale.width() + kTitleWidth + kRightRoom) +
           "px;--second:" + formatted("%.2f", scale.pxPerSecond) + "px\">\n";
    appendAxis(out, scale);
    // The scale's end is passed, not the last log time, so bands still open reach the right edge
    // of the axis.
    for (const auto& [key, lane] : buildLanes(run, scale.seconds)) appendLane(out, key, lane, scale);
    out += "</div></section>\n";
}

void appendHeader(std::string& out, const ScenarioRunRecord& run) {
    // Run failures have no outcome of their own, so they are added both to the failed count and to
    // the total: 30 outcomes with one failed, plus one run failure, read "2 of 31".
    const size_t failed = static_cast<size_t>(std::count_if(run.outcomes.begin(), run.outcomes.end(),
                                                            [](const ScenarioOutcome& o) { return !o.held; })) +
                          run.runFailures.size();
    out += "<header><h1>Scenario <code>";
    appendHtml(out, run.scenarioFile);
    // The two strings also close the class attribute and the tag.
    out += "</code></h1><p class=\"verdict " + std::string(failed ? "failed\">FAILED: " : "held\">PASSED: ");
    out += failed ? std::to_string(failed) + " of " + std::to_string(run.outcomes.size() + run.runFailures.size()) +
                        " expectations failed"
                  : "all " + std::to_string(run.outcomes.size()) + " expectations held";
    out += "</p><p class=\"facts\">profile <code>";
    // A profile is either named by a string or given as JSON in the scenario itself, which has no
    // name to show.
    appendHtml(out, run.scenario.profile.is_string() ? run.scenario.profile.get<std::string>() : "inline");
    out += "</code> \xC2\xB7 seed " + std::to_string(run.scenario.seed) + " \xC2\xB7 levels " +
           std::to_string(run.scenario.levels) + " \xC2\xB7 " + std::to_string(run.log.size()) +
           " services-log lines \xC2\xB7 hover a mark for its line, click it to jump to the log</p>";
    out +=
        "<p class=\"legend\"><span class=\"ev call\">call</span> <span class=\"ev event\">event</span> "
        "<span class=\"ev failure\">failure</span> <span class=\"ev retry\">retry</span> "
        "<span class=\"ev revenue\">revenue</span> <span class=\"ev event held\">expectation held</span> "
        "<span class=\"ev event failed\">expectation failed</span> <span class=\"band span\">gate closed, consent "
        "waiting</span> <span class=\"band span alarming\">timed out</span></p>";
    out += "</header>\n";
}

}  // namespace

// Builds the whole page in memory and touches no file. The style sheet goes in as it is, inside
// the page, while the scenario's name is escaped.
std::string scenarioReportPage(const ScenarioRunRecord& run) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Scenario ";
    appendHtml(out, run.scenarioFile);
    out += "</title><style>";
    out += kReportStyle;
    out += "</style></head><body>\n";
    appendHeader(out, run);
    out += "<main>";
    appendTimeline(out, run);
    out += "<div class=\"panels\">";
    appendExpectationsTable(out, run);
    appendConsentPanel(out, run);
    appendRemotePanel(out, run);
    out += "</div>";
    appendLogListing(out, run);
    out += "</main></body></html>\n";
    return out;
}

// Returns an empty string when the path looks usable. It creates and opens nothing, so it can run
// before the scenario does; writing may still fail later, which writeScenarioReport reports
// itself.
std::string reportPathProblem(const std::filesystem::path& file) {
    // The overloads taking an error code don't throw on file system errors. A path that doesn't
    // exist simply counts as no folder.
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return file.string() + ": expected a file for the report, not a folder";
    // A bare name such as "report.html" has an empty parent and means the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (!std::filesystem::is_directory(folder, error))
        return file.string() + ": no such folder for the report: " + folder.string();
    if (::access(folder.c_str(), W_OK) != 0)
        return file.string() + ": the folder " + folder.string() + " is not writable";
    return {};
}

std::string writeScenarioReport(const std::filesystem::path& file, const ScenarioRunRecord& run) {
    // Built before the file is opened, because opening truncates it: if building throws, an
    // earlier report is still there.
    const std::string page = scenarioReportPage(run);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return file.string() + ": the report cannot be written there (no such folder, or not writable)";
    out << page;
    // Closing flushes what is still buffered, so a full disk may show only now; the stream has to
    // be tested after it.
    out.close();
    if (!out) return file.string() + ": the report could not be written out whole";
    return {};
}

}  // namespace content
