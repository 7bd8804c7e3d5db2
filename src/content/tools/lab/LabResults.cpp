/*
 * Folds session rows into one value per player and configuration, and those values into means and
 * paired differences. labResults groups the rows, takes the list of metrics from definitions,
 * applies each metric's function to a player's rows and hands the collected numbers to
 * meanInterval. NaN marks a player without a value and is filtered out before any statistics.
 * labSummary then writes the finished results as JSON. Configurations are matched by index
 * throughout, and index 0 is the baseline.
 */
#include "content/tools/lab/LabResults.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/store/Json.h"

namespace content {
namespace {

/// A player's rows under one configuration.
using PlayerRows = std::vector<const LabRow*>;

// A row without the column adds nothing, so the result is 0 both for real zeros and for absent
// cells. Metrics that must tell the two apart check for the cell or for a zero divisor themselves.
double sum(const PlayerRows& rows, const std::string& column) {
    double total = 0;
    for (const LabRow* r : rows)
        if (const auto it = r->values.find(column); it != r->values.end()) total += it->second;
    return total;
}

double sumOf(const PlayerRows& rows, const std::vector<std::string>& columns) {
    double total = 0;
    for (const std::string& c : columns) total += sum(rows, c);
    return total;
}

// One column name per network for a single format: prefix "impressions_", network "max" and format
// "Interstitial" give "impressions_max_Interstitial". The names have to match the table's columns
// exactly, because sum skips a name it does not find.
std::vector<std::string> columnsOf(const char* prefix, const char* format) {
    std::vector<std::string> names;
    for (const char* network : kLabNetworks) names.push_back(std::string(prefix) + network + "_" + format);
    return names;
}

std::vector<std::string> allColumns(const char* prefix) {
    std::vector<std::string> names;
    for (const char* format : kLabFormats)
        for (const std::string& n : columnsOf(prefix, format)) names.push_back(n);
    return names;
}

/// A per-player value, or NaN where the player has none (no requests, no interstitial).
using PerPlayer = std::function<double(const PlayerRows&)>;

// One metric before it is computed. The value function is given a single player's rows under a
// single configuration, and labResults calls it only when there is at least one.
struct Definition {
    std::string key, title, unit;
    bool headline;
    PerPlayer value;
};

// The columns are captured by copy because the returned function outlives the argument. Sessions
// without the event still count in the divisor: 2, 0 and 1 impressions over three sessions give 1
// per session.
PerPlayer perSession(std::vector<std::string> columns) {
    return [columns](const PlayerRows& rows) { return sumOf(rows, columns) / static_cast<double>(rows.size()); };
}

// The rows serve only to decide which network and format pairs are listed; no value is computed
// here. Rows of all configurations are looked at together, so every configuration gets the same
// metrics in the same order.
std::vector<Definition> definitions(const std::vector<LabRow>& rows) {
    std::vector<Definition> d = {
        {"interstitials_per_session", "Interstitials per session", "impressions", true,
         perSession(columnsOf("impressions_", "Interstitial"))},
        {"ad_seconds_per_minute", "Seconds of full-screen ads per minute of play", "s/min", true,
         [](const PlayerRows& r) {
             // A ratio of sums, so long sessions weigh more. Sessions of 60 s and 180 s with 10
             // and 50 ad seconds give 60 / 4 = 15, where averaging the two sessions' own ratios
             // would give about 13.3.
             const double minutes = sum(r, "seconds") / 60;
             return minutes > 0 ? sum(r, "ad_seconds") / minutes : NAN;
         }},
        {"first_interstitial_seconds", "Seconds to the first interstitial (sessions that had one)", "s", true,
         [](const PlayerRows& r) {
             // Divides by the sessions that have the cell, not by all of them: 30 s, none and 50 s
             // give 80 / 2 = 40.
             int with = 0;
             for (const LabRow* row : r) with += row->values.contains("first_interstitial_seconds") ? 1 : 0;
             return with > 0 ? sum(r, "first_interstitial_seconds") / with : NAN;
         }},
        {"app_opens_per_session", "App-open ads per session (launch)", "impressions", true,
         perSession(columnsOf("impressions_", "AppOpen"))},
        {"revenue_per_session", "Revenue per session", "USD", true, perSession(allColumns("revenue_"))},
        {"levels_won_per_session", "Levels won per session", "levels", false, perSession({"levels_won"})},
        {"popup_seconds_per_session", "Seconds under the no-internet popup per session", "s", false,
         perSession({"popup_seconds"})},
        {"non_personalised_share", "Share of ad requests sent non-personalised", "share", false,
         [](const PlayerRows& r) {
             const double requests = sum(r, "requests");
             return requests > 0 ? sum(r, "requests_npa") / requests : NAN;
         }},
        {"refused_per_session", "Ad requests refused per session", "requests", false, perSession({"refused"})},
    };
    // By network and format: only the pairs some session had, so the page lists what happened.
    for (const char* network : kLabNetworks)
        for (const char* format : kLabFormats) {
            const std::string suffix = std::string(network) + "_" + format;
            // A single impression in any row, under any configuration, is enough to list the pair.
            // Without one its revenue metric is left out too.
            const bool any = std::any_of(rows.begin(), rows.end(), [&](const LabRow& r) {
                const auto it = r.values.find("impressions_" + suffix);
                return it != r.values.end() && it->second > 0;
            });
            if (!any) continue;
            const std::string label = std::string(format) + " (" + (std::string(network) == "max" ? "MAX" : "AdMob") + ")";
            d.push_back({"impressions_per_session_" + suffix, label + " impressions per session", "impressions", false,
                         perSession({"impressions_" + suffix})});
            d.push_back({"revenue_per_session_" + suffix, label + " revenue per session", "USD", false,
                         perSession({"revenue_" + suffix})});
        }
    return d;
}

pl::Json::Value intervalJson(const LabInterval& i) {
    return pl::Json::Value{{"n", i.n}, {"mean", i.mean}, {"low", i.low}, {"high", i.high}, {"sd", i.sd}};
}

}  // namespace

// Each row's configuration must be an index into the description's list, since it is used directly
// to index the per-configuration vectors.
LabResults labResults(const pl::Json::Value& description, const std::vector<LabRow>& rows) {
    LabResults out;
    out.description = description;
    for (const pl::Json::Value& c : description["configurations"]) out.configurations.push_back(c["name"].get<std::string>());
    const size_t configs = out.configurations.size();
    out.sessions.assign(configs, 0);
    out.incomplete.assign(configs, 0);
    out.refused.assign(configs, {});
    // player -> configuration -> rows; std::map keeps players in order whatever the rows' order.
    std::map<int, std::vector<PlayerRows>> players;
    for (const LabRow& row : rows) {
        const auto c = static_cast<size_t>(row.key.configuration);
        auto& byConfig = players[row.key.player];
        // Gives a new player one empty list per configuration and changes nothing on later rows. A
        // configuration the player has no rows for stays empty and is skipped below.
        byConfig.resize(configs);
        // Only pointers are kept, valid because the caller's rows stay unchanged during the call.
        byConfig[c].push_back(&row);
        ++out.sessions[c];
        // The complete cell is required: at() throws when a row lacks it.
        if (row.values.at("complete") == 0) ++out.incomplete[c];
        for (const auto& [reason, count] : row.refused) out.refused[c][reason] += count;
    }
    out.players = static_cast<int>(players.size());
    for (const Definition& def : definitions(rows)) {
        // The braces follow the field order of LabMetric. The two interval lists start empty and
        // are filled once all players have been visited, while values already has one list per
        // configuration.
        LabMetric m{def.key, def.title, def.unit, def.headline, {}, {}, std::vector<std::vector<double>>(configs)};
        std::vector<std::vector<double>> diffs(configs);
        for (const auto& [player, byConfig] : players) {
            std::vector<double> v(configs, NAN);
            for (size_t c = 0; c < configs; ++c)
                if (!byConfig[c].empty()) v[c] = def.value(byConfig[c]);
            for (size_t c = 0; c < configs; ++c) {
                if (!std::isnan(v[c])) m.values[c].push_back(v[c]);
                // A difference needs a value on both sides from the same player. If A goes from 2
                // to 3, B from 5 to 4 and C has only a baseline of 4, the baseline mean stands on
                // three players but the difference on two, +1 and -1, with mean 0.
                if (c > 0 && !std::isnan(v[c]) && !std::isnan(v[0])) diffs[c].push_back(v[c] - v[0]);
            }
        }
        // The baseline's list of differences is empty, so its interval has n = 0; it is still
        // pushed to keep both lists indexed by configuration.
        for (size_t c = 0; c < configs; ++c) {
            m.configurations.push_back(meanInterval(m.values[c]));
            m.differences.push_back(meanInterval(diffs[c]));
        }
        out.metrics.push_back(std::move(m));
    }
    return out;
}

// Expects results as labResults builds them, with every per-configuration list as long as the list
// of names.
pl::Json::Value labSummary(const LabResults& r) {
    pl::Json::Value s = pl::Json::Value::object();
    s["lab"] = r.description;
    s["method"] = kLabMethod;
    s["players"] = r.players;
    s["configurations"] = pl::Json::Value::array();
    for (size_t c = 0; c < r.configurations.size(); ++c) {
        // Created as an object so that a configuration without refusals is written as an empty
        // object rather than null. The arrays below are created explicitly for the same reason.
        pl::Json::Value reasons = pl::Json::Value::object();
        for (const auto& [reason, count] : r.refused[c]) reasons[reason] = count;
        s["configurations"].push_back(pl::Json::Value{{"name", r.configurations[c]},
                                                      {"sessions", r.sessions[c]},
                                                      {"incompleteSessions", r.incomplete[c]},
                                                      {"refusedByReason", reasons}});
    }
    s["metrics"] = pl::Json::Value::array();
    for (const LabMetric& m : r.metrics) {
        pl::Json::Value metric{{"key", m.key}, {"title", m.title}, {"unit", m.unit}};
        metric["configurations"] = pl::Json::Value::array();
        metric["differencesFromBaseline"] = pl::Json::Value::array();
        for (size_t c = 0; c < r.configurations.size(); ++c) {
            pl::Json::Value one = intervalJson(m.configurations[c]);
            one["name"] = r.configurations[c];
            metric["configurations"].push_back(one);
            // The baseline is not compared with itself, so the list of differences is one entry
            // shorter than the list of configurations. Readers should match entries by name, not
            // by position.
            if (c == 0) continue;
            pl::Json::Value diff = intervalJson(m.differences[c]);
            diff["name"] = r.configurations[c];
            metric["differencesFromBaseline"].push_back(diff);
        }
        s["metrics"].push_back(metric);
    }
    return s;
}

}  // namespace content
