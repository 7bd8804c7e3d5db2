// The scenario report page from a hand-written services log: lines land on the lanes their service, kind,
// name and format say, retries and gate spans are derived, every outside text is escaped, and a failed
// expectation is marked on the timeline and in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "tools/ReportConsent.h"
#include "tools/ReportGates.h"
#include "tools/ReportLanes.h"
#include "tools/ScenarioReport.h"

namespace {

// Builds one log line the way the tests need it. An empty name leaves the "name" key out
// altogether instead of storing "", and name must not be null because its first character is read.
// The frame comes from the time at 50 frames a second, cut to a whole number: t 1.5 gives frame
// 75.
pl::Json::Value line(const char* service, const char* kind, const char* name, double t) {
    pl::Json::Value l = {{"service", service}, {"kind", kind}};
    if (*name) l["name"] = name;
    l["t"] = t;
    l["frame"] = static_cast<int>(t * 50);
    return l;
}

// Takes the line by value and hands back the changed copy, so calls can be nested to add several
// keys. A key that is already there is overwritten.
pl::Json::Value with(pl::Json::Value l, const char* key, pl::Json::Value value) {
    l[key] = std::move(value);
    return l;
}

// Shorthand for a line of the "max" service that carries an ad format; other services add "format"
// through with().
pl::Json::Value ad(const char* kind, const char* name, const char* format, double t) {
    return with(line("max", kind, name, t), "format", format);
}

// The rows form one log, so their order matters: loadInterstitial at 4 is a plain "load",
// loadFailed follows at 4.5, and the same call at 6.5 is therefore expected as "retry load".
// Moving or adding an Interstitial row can change what a later row should say. createBanner has no
// format and must still land on the Banner lane.
TEST(ReportLanes, EachLineLandsOnTheLaneItsServiceKindNameAndFormatSay) {
    const struct {
        pl::Json::Value line;
        const char* lane;
        const char* label;
        content::Tone tone;
    } cases[] = {
        {line("app", "event", "policyAccepted", 1), "Launch and scenes", "policyAccepted", content::Tone::Event},
        {with(line("connectivity", "call", "reachability", 1), "online", false), "Connectivity and focus", "offline",
         content::Tone::Failure},
        {line("app", "event", "focusLost", 1.5), "Connectivity and focus", "focusLost", content::Tone::Event},
        {line("ump", "call", "requestConsentInfoUpdate", 2), "Consent", "requestConsentInfoUpdate",
         content::Tone::Call},
        {with(line("adjust", "sharing", "", 2), "granularOptions",
              {{"google_dma", {{"eea", "1"}, {"ad_personalization", "0"}, {"ad_user_data", "0"}}}}),
         "Consent", "Adjust dma eea 1, pers 0, data 0", content::Tone::Event},
        {with(line("max", "call", "setHasUserConsent", 2), "value", true), "Consent", "MAX setHasUserConsent true",
         content::Tone::Call},
        {with(line("remote-config", "event", "fetchCompleted", 3), "status", "Failure"), "Remote configuration",
         "fetchCompleted Failure", content::Tone::Failure},
        {ad("call", "loadInterstitial", "Interstitial", 4), "MAX Interstitial", "load", content::Tone::Call},
        {with(ad("event", "loadFailed", "Interstitial", 4.5), "code", 204), "MAX Interstitial", "loadFailed 204",
         content::Tone::Failure},
        {ad("call", "loadInterstitial", "Interstitial", 6.5), "MAX Interstitial", "retry load", content::Tone::Retry},
        {line("max", "call", "createBanner", 4), "MAX Banner", "create", content::Tone::Call},
        {line("max", "call", "initialize", 4), "MAX SDK", "initialize", content::Tone::Call},
        {with(ad("event", "revenuePaid", "AppOpen", 9), "revenue", 0.008), "MAX AppOpen", "revenuePaid $0.008",
         content::Tone::Revenue},
        {with(line("admob", "call", "show", 9), "format", "Rewarded"), "AdMob Rewarded", "show", content::Tone::Call},
        {with(line("appmetrica", "event", "GameData", 10), "params", "{\"LVL_6\":\"Start\"}"), "AppMetrica GameData",
         "LVL_6 Start", content::Tone::Event},
        {with(line("adjust", "revenue", "", 11), "revenue", 0.012), "Revenue reports", "Adjust $0.012",
         content::Tone::Revenue},
        {line("review", "event", "reviewFlowLaunched", 12), "Review", "reviewFlowLaunched", content::Tone::Event},
    };
    // Placed in a single call, since a retry can't be told from one line alone.
    std::vector<pl::Json::Value> log;
    for (const auto& c : cases) log.push_back(c.line);
    const std::vector<content::PlacedLine> placed = content::placeLines(log);
    // Stops the test on a mismatch, because the loop below uses an index into placed to read
    // cases. It also holds placeLines to one result per line, in log order, even though the rows'
    // times jump back from 6.5 to 4.
    ASSERT_EQ(placed.size(), std::size(cases));
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(cases[i].line.dump());
        EXPECT_EQ(placed[i].lane.title, cases[i].lane);
        EXPECT_EQ(placed[i].label, cases[i].label);
        EXPECT_EQ(placed[i].tone, cases[i].tone);
    }
}

TEST(ReportGates, AGateLineClosesItsGateForItsGapPlusTheTimeAnAdCoveredTheAppUntilItsNextLine) {
    // Makes a gate line: closedFor is the gap in seconds, and 0 means the gate is open again.
    const auto gate = [](const char* name, double closedFor, double t) {
        return with(with(line("ads", "gate", name, t), "closedFor", closedFor), "by", "fullScreenAd");
    };
    const std::vector<pl::Json::Value> log = {
        gate("appOpen", 5, 10),
        gate("interstitial", 30, 10),
        ad("call", "showInterstitial", "Interstitial", 10),
        ad("event", "displayed", "Interstitial", 10.02),
        ad("event", "hidden", "Interstitial", 15),
        gate("interstitial", 0, 40),  // a reward-paying interstitial opens it again
        gate("appOpen", 5, 50),
    };
    const std::vector<content::TimeSpan> spans = content::pacingSpans(log);
    // Four gate lines give three spans, in the order of the lines that closed a gate. The
    // assertion guards the indexing below.
    ASSERT_EQ(spans.size(), 3u) << "a gate opened (closedFor 0) draws no span";
    EXPECT_EQ(spans[0].lane, "App-open gate");
    // The gate closes at 10 for 5 s, and the ad adds the 5 s from its show call at 10 to "hidden"
    // at 15, which makes 20. Counting from "displayed" at 10.02 would give 19.98 and fail.
    EXPECT_DOUBLE_EQ(spans[0].to, 10 + 5 + 5) << "game time stood still while the ad covered the app";
    EXPECT_EQ(spans[1].lane, "Interstitial gate");
    EXPECT_DOUBLE_EQ(spans[1].from, 10);
    EXPECT_DOUBLE_EQ(spans[1].to, 40) << "cut short where the gate was opened again, before 10 + 30 + 5";
    EXPECT_DOUBLE_EQ(spans[2].from, 50);
    // No ad covers the app after 50 and no later line cuts the span, so it is the bare gap: 50 +
    // 5.
    EXPECT_DOUBLE_EQ(spans[2].to, 55);
}

// Three waits with three endings: the request at 3 is answered at 3.3, the form opened at 3.3 ends
// at the sharing line at 13.3, and the request at 20 has nothing after it.
TEST(ReportConsent, EachWaitEndsAtItsAnswerOrIsMarkedTimedOutWhereTheConsentWasAppliedWithoutOne) {
    const std::vector<pl::Json::Value> log = {
        line("ump", "call", "requestConsentInfoUpdate", 3),
        with(line("ump", "event", "consentInfoUpdated", 3.3), "error", nullptr),
        line("ump", "call", "loadAndShowConsentFormIfRequired", 3.3),
        line("adjust", "sharing", "", 13.3),  // the form's 10 s ran out
        line("ump", "call", "requestConsentInfoUpdate", 20),
    };
    // The 30 is the end of the run. It has to be passed in, as the last line of the log is at 20
    // and can't tell how long the open wait lasted.
    const std::vector<content::TimeSpan> spans = content::consentSpans(log, 30);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].label, "info request answered after 0.30 s");
    EXPECT_EQ(spans[0].tone, content::SpanTone::Wait);
    EXPECT_EQ(spans[1].label, "form: no answer, applied after 10.00 s");
    EXPECT_EQ(spans[1].tone, content::SpanTone::Fault);
    EXPECT_DOUBLE_EQ(spans[1].to, 13.3);
    EXPECT_EQ(spans[2].label, "info request: no answer by the end of the run");
    EXPECT_DOUBLE_EQ(spans[2].to, 30);
}

// Holds the parts of a run as members, so a test can change the log before it asks for the record.
struct Page {
    content::Scenario scenario;
    std::vector<pl::Json::Value> log;
    std::vector<content::ScenarioOutcome> outcomes;
    std::map<std::string, std::string> prefs{{"Remote_AdTimer", "{\"set\":\"Remote\"}"}, {"PrivacyPolicy", "1"}};

    // The values are given by position and must follow the field order of ScenarioRunRecord. The
    // angle brackets in the path give the escaping test an outside text that is not in the log.
    content::ScenarioRunRecord record() const {
        return {"scenarios/<evil>.json", scenario, log, outcomes, {}, prefs, {}, pl::Json::Value::object()};
    }
};

/// A log with outside text in it and a scenario whose second step is not met.
Page failingPage() {
    Page p;
    // The order fixes the link targets the tests look for: the first line is L1, setHasUserConsent
    // is L3 and the ad call is L4.
    p.log = {line("app", "event", "policyAccepted", 1),
             with(line("appmetrica", "event", "GameData", 2), "params", "{\"<script>alert(1)</script>\":\"Start\"}"),
             with(line("max", "call", "setHasUserConsent", 3), "value", true),
             ad("call", "showInterstitial", "Interstitial", 4)};
    // "accept" asks for the service alone and is met by L1. "refused" finds its name on L3, but
    // wants value false where the line says true.
    content::ScenarioStep accept, refused;
    accept.label = "accept";
    accept.match.service = "app";
    refused.label = "refused";
    refused.match.name = "setHasUserConsent";
    refused.match.with = {{"value", false}};
    p.scenario.events = {accept, refused};
    // Worked out last, from the finished scenario, log and prefs. Lines a test adds to the log
    // afterwards don't change these outcomes.
    p.outcomes = content::scenarioOutcomes(p.scenario, p.log, p.prefs);
    return p;
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ScenarioReport, OutsideTextIsEscapedEverywhereItAppears) {
    Page p = failingPage();
    // Lines the log got wrong are listed too, without stopping the page.
    p.log.push_back(5);
    // A number for "kind" and a text for "t". After the four lines of failingPage and the bare 5,
    // this is the sixth line, hence L6 below.
    p.log.push_back({{"service", "max"}, {"kind", 7}, {"t", "soon"}});
    const std::string page = content::scenarioReportPage(p.record());
    EXPECT_NE(page.find("<li id=\"L6\">{&quot;service&quot;:&quot;max&quot;,&quot;kind&quot;:7,"), std::string::npos);
    // Searched without the closing bracket, so a script tag with attributes is caught as well.
    EXPECT_EQ(page.find("<script"), std::string::npos) << "no script of the page's own, none from the log";
    EXPECT_EQ(page.find("<evil>"), std::string::npos);
    EXPECT_NE(page.find("scenarios/&lt;evil&gt;.json"), std::string::npos);
    // The mark's label, its title (the whole line) and the log listing each hold it.
    EXPECT_GE(count(page, "&lt;script&gt;alert(1)&lt;/script&gt;"), 3u);
    EXPECT_EQ(page.find("http"), std::string::npos) << "nothing is fetched from anywhere";
}

TEST(ScenarioReport, AFailedExpectationIsMarkedOnTheTimelineAtTheLineSeenInstead) {
    const Page p = failingPage();
    const std::string page = content::scenarioReportPage(p.record());
    EXPECT_NE(page.find("<p class=\"verdict failed\">FAILED: 1 of 2 expectations failed</p>"), std::string::npos);
    // The first step was met at L1, so the search for the second starts there, and its mark links
    // to that line.
    EXPECT_NE(page.find("<a class=\"expect failed\" href=\"#L1\""), std::string::npos)
        << "marked where the step was looked for after";
    // The three bytes are the UTF-8 form of the ballot cross, and events[1] counts from 0: it is
    // the second step.
    EXPECT_NE(page.find("\xE2\x9C\x97 events[1] &quot;refused&quot;</a>"), std::string::npos);
    EXPECT_NE(page.find("class=\"ev call failed\" href=\"#L3\""), std::string::npos) << "the line seen instead";
    EXPECT_NE(page.find("class=\"ev event held\" href=\"#L1\""), std::string::npos) << "the step that held";
    // The log holds no gate line, yet both gate lanes are expected. Matching the whole title
    // element keeps the same words elsewhere on the page from passing.
    for (const char* lane : {"Expectations", "Launch and scenes", "Consent", "MAX Interstitial", "Interstitial gate",
                             "App-open gate", "AppMetrica GameData"})
        EXPECT_NE(page.find("<div class=\"lane-title\">" + std::string(lane) + "</div>"), std::string::npos) << lane;
    EXPECT_NE(page.find("<tr class=\"failed\"><td class=\"mark\">"), std::string::npos) << "the table's row";
    EXPECT_NE(page.find("<li id=\"L4\">"), std::string::npos) << "each line is a link target";
}

TEST(ScenarioReport, AReportIsRefusedWhereItCannotBeWrittenAndWrittenWholeWhereItCan) {
    const auto dir = pltest::makeTempDir("report");
    // A problem comes back as text that starts with the path, and an empty text means the report
    // can be written there.
    EXPECT_EQ(content::reportPathProblem(dir / "missing" / "r.html"),
              (dir / "missing" / "r.html").string() + ": no such folder for the report: " + (dir / "missing").string());
    EXPECT_EQ(content::reportPathProblem(dir), dir.string() + ": expected a file for the report, not a folder");
    // The file does not exist yet, which must not count as a problem.
    EXPECT_EQ(content::reportPathProblem(dir / "r.html"), "");

    const Page p = failingPage();
    EXPECT_EQ(content::writeScenarioReport(dir / "r.html", p.record()), "");
    std::stringstream written;
    // The temporary file stream lives until the end of this statement, long enough for its buffer
    // to be copied.
    written << std::ifstream(dir / "r.html").rdbuf();
    // The page is built a second time for the comparison, so it must depend on the record alone; a
    // time of writing in it could make the two differ.
    EXPECT_EQ(written.str(), content::scenarioReportPage(p.record()));
}

}  // namespace
