/*
 * Reads a lab file into a Lab and writes one back out as a JSON description. readLab first fills
 * the entries from the file, then checks them as a whole with checkEntries, and only then follows
 * the names in them to remote answers, profiles and states, giving one LabConfiguration or
 * LabPhone per entry in the same order. The helpers return an error text, empty when all is well,
 * and the first one found ends the read. labDescription relies on the matching order to pair each
 * phone with its entry.
 */
#include "tools/lab/LabFile.h"

#include <algorithm>
#include <cmath>

#include "monetization/ads/AdTimerValue.h"
#include "monetization/ads/AdsRemoteSettings.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "tools/EntryPath.h"
#include "tools/Scenario.h"

namespace content {

template <class V>
void LabConfigurationEntry::fields(V& v) {
    v("name", name);
    v("remote", remote, NameOrObject{"a remote answer's name under assets/remote/, a file, or an object of remote keys"});
}

template <class V>
void LabPopulationEntry::fields(V& v) {
    v("name", name);
    v("profile", profile, NameOrObject{"a profile's name or file, or an object of profile sections"});
    v("state", state, NameOrObject{"a state's name or file, or an object of stored values"});
    // A weight of 0 is accepted here; checkEntries asks only that the sum be above 0.
    v("weight", weight, pl::Settings::Range{0, 1e9});
}

pl::JsonResult ReadLabCount::operator()(const pl::Json::Value& j, LabCount& out, const std::string& path) const {
    // Reads into a fresh count, so no key that out held before survives beside the ones given. A
    // leftover value next to a uniform model's min and max would be refused by checkCount.
    LabCount read;
    if (pl::JsonResult r = pl::Settings::read(j, read, path); !r) return r;
    out = read;
    return {};
}

namespace {

/// Names go into CSV cells and file-free page text as they stand.
bool plainName(const std::string& name) {
    // The ranges are spelled out, so accented letters, spaces, commas and quotes all fail, and a
    // name cannot split a CSV cell. An empty name fails too.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    });
}

/// The keys the count's model takes are given and no others: the message, or empty.
std::string checkCount(const LabCount& c, const std::string& path, int least) {
    const bool fixed = c.model == "fixed", uniform = c.model == "uniform", geometric = c.model == "geometric";
    // A number counts as given when it is 0 or more, so a negative one reads as absent. With model
    // uniform, a value of 3 fails as not wanted, and a min without a max fails at max.
    const struct {
        const char* key;
        bool given;
        bool wanted;
    } keys[] = {{"value", c.value >= 0, fixed}, {"min", c.min >= 0, uniform}, {"max", c.max >= 0, uniform},
                {"mean", c.mean >= 0, geometric}};
    for (const auto& k : keys) {
        if (k.given && !k.wanted) return path + "." + k.key + ": expected only with \"model\": a model that takes it";
        if (!k.given && k.wanted) return path + "." + k.key + ": expected for \"model\": \"" + c.model + "\"";
    }
    // The loop has made sure that the numbers used from here on are present, so these lines
    // compare only their sizes.
    if (fixed && c.value < least) return path + ".value: expected at least " + std::to_string(least);
    if (uniform && c.min < least) return path + ".min: expected at least " + std::to_string(least);
    if (uniform && c.max < c.min) return path + ".max: expected at least min";
    // A least of 0 means that none must be possible, as for away periods, which a count starting
    // at 1 cannot give.
    if (geometric && least == 0) return path + ".model: expected fixed or uniform (a geometric count starts at 1)";
    return {};
}

std::string checkRange(const std::vector<double>& range, const std::string& path) {
    // The size is tested first, so the indexing is valid. Equal ends pass: [5, 5] is a fixed
    // amount, while [5, 3] fails.
    if (range.size() != 2 || range[0] > range[1]) return path + ": expected [from, to] with from at most to";
    return {};
}

std::string checkEntries(const LabFileEntries& e) {
    if (e.configurations.empty()) return "$.configurations: expected at least one configuration, the baseline";
    // Each name is compared with those before it, so a duplicate is reported at its later use.
    for (size_t i = 0; i < e.configurations.size(); ++i) {
        const std::string& name = e.configurations[i].name;
        if (!plainName(name))
            return entryPath("configurations", i, "name") + ": expected a name of letters, digits, '-', '_' or '.'";
        for (size_t j = 0; j < i; ++j)
            if (e.configurations[j].name == name) return entryPath("configurations", i, "name") + ": expected a name not used before";
    }
    if (e.population.empty()) return "$.population: expected at least one profile with a weight";
    double total = 0;
    for (const LabPopulationEntry& p : e.population) total += p.weight;
    // Written as a negation so that a sum that is not a number fails as well. Weights 0 and 0
    // fail, 0 and 0.5 pass.
    if (!(total > 0)) return "$.population: expected a weight above 0 somewhere";
    const LabSessionModel& s = e.sessions;
    // All five checks run while the list is built, and the first message in this order is
    // returned. Launches and levels need at least 1, while away periods may be 0.
    for (const std::string& fail :
         {checkCount(s.launches, "$.sessions.launches", 1), checkCount(s.levels, "$.sessions.levels", 1),
          checkCount(s.awayPeriods, "$.sessions.awayPeriods", 0), checkRange(s.awayAfter, "$.sessions.awayAfter"),
          checkRange(s.awaySeconds, "$.sessions.awaySeconds")})
        if (!fail.empty()) return fail;
    return {};
}

/// A remote value that holds a record (AdsSettings, AdTimer) as its text or as an object, read strictly
/// so a mistyped switch is caught here rather than kept at its default by the game's lenient read.
template <class Record>
std::string checkRecord(const pl::Json::Value& answer, const char* key, const std::string& path) {
    // A missing record is no fault; the answer simply does not set it.
    if (!answer.contains(key)) return {};
    const pl::Json::Value& value = answer[key];
    pl::Json::Value parsed = value;
    const std::string where = path + "." + key;
    // A string is parsed first and an object is taken as it is, so both forms go through the same
    // read below.
    if (value.is_string()) {
        if (const pl::JsonResult r = pl::Json::parse(value.get_ref<const std::string&>(), parsed); !r)
            return where + ": expected the JSON text of a record: " + r.message;
    }
    Record record;
    // The record itself is thrown away; only whether it could be read matters, as the answer keeps
    // its original form.
    const pl::JsonResult r = pl::Settings::read(parsed, record, where);
    return r ? std::string() : r.message;
}

/// An answer as remote configuration serves it: keys to strings, numbers, booleans or records.
std::string checkAnswer(const pl::Json::Value& answer, const std::string& path) {
    // Must come first: the loop and the key lookups below expect an object.
    if (!answer.is_object()) return pl::Json::mismatch(path, "an object of remote keys and values", answer).message;
    for (const auto& [key, value] : answer.items())
        if (value.is_null() || value.is_array())
            return pl::Json::mismatch(path + "." + key, "a string, number, boolean or object", value).message;
    if (std::string fail = checkRecord<AdsRemoteSettings>(answer, "AdsSettings", path); !fail.empty()) return fail;
    return checkRecord<AdTimerValue>(answer, "AdTimer", path);
}

// Takes the answer from the entry itself or from the file it names. Messages follow the source: a
// fault in an inline answer names the lab file and the entry's path, one in a separate file names
// that file with paths from its own root.
std::string readConfiguration(const std::filesystem::path& file, const std::filesystem::path& assetDir,
                              const LabConfigurationEntry& entry, size_t i, LabConfiguration& out) {
    out.name = entry.name;
    const std::string path = entryPath("configurations", i, "remote");
    if (entry.remote.is_object()) {
        out.answer = entry.remote;
        const std::string fail = checkAnswer(out.answer, path);
        // An empty text is passed on bare; with the file name in front it would read as a failure.
        return fail.empty() ? fail : file.string() + ": " + fail;
    }
    const std::string& name = entry.remote.get_ref<const std::string&>();
    const std::filesystem::path found = resolveNamedFile(file, assetDir / "remote", name);
    if (found.empty())
        return file.string() + ": " + path + ": expected a remote answer's name under assets/remote/ or a file, got " +
               pl::Json::quoted(name);
    if (const pl::JsonResult r = pl::Json::parseFile(found, out.answer); !r) return r.message;
    const std::string fail = checkAnswer(out.answer, "$");
    return fail.empty() ? fail : found.string() + ": " + fail;
}

// Settles the phone's name before reading its profile and state, so a bad name is reported ahead
// of a fault in either.
std::string readPhone(const std::filesystem::path& file, const std::filesystem::path& assetDir,
                      const LabPopulationEntry& entry, size_t i, LabPhone& out) {
    out.weight = entry.weight;
    out.name = entry.name;
    // An unnamed entry takes its profile's file name without folder or extension:
    // "phones/small.json" gives "small". An inline profile leaves the name empty, which the next
    // check refuses.
    if (out.name.empty() && entry.profile.is_string())
        out.name = std::filesystem::path(entry.profile.get_ref<const std::string&>()).stem().string();
    if (!plainName(out.name))
        return file.string() + ": " + entryPath("population", i, "name") +
               ": expected a name of letters, digits, '-', '_' or '.' (an inline profile needs one)";
    if (std::string fail = readProfileField(file, assetDir / "profiles", entry.profile, entryPath("population", i, "profile"),
                                            out.device);
        !fail.empty())
        return fail;
    return readStateField(file, entry.state, entryPath("population", i, "state"), out.stored);
}

/// A count with only the keys its model takes.
pl::Json::Value countValue(const LabCount& c) {
    pl::Json::Value v{{"model", c.model}};
    if (c.model == "fixed") v["value"] = c.value;
    // The comma joins two assignments under the one condition, so min and max are written
    // together.
    if (c.model == "uniform") v["min"] = c.min, v["max"] = c.max;
    if (c.model == "geometric") v["mean"] = c.mean;
    return v;
}

}  // namespace

// Builds everything in a local Lab, so out changes only when the whole file and all that it names
// were read.
pl::JsonResult readLab(const std::filesystem::path& file, const std::filesystem::path& assetDir, Lab& out) {
    Lab read;
    if (pl::JsonResult r = pl::Settings::readFile(file, read.entries); !r) return r;
    // Runs before the loops, so a mistake in the lab file is reported without opening any file it
    // names.
    if (const std::string fail = checkEntries(read.entries); !fail.empty())
        return pl::JsonResult::failure(file.string() + ": " + fail);
    for (size_t i = 0; i < read.entries.configurations.size(); ++i) {
        LabConfiguration& c = read.configurations.emplace_back();
        if (std::string fail = readConfiguration(file, assetDir, read.entries.configurations[i], i, c); !fail.empty())
            return pl::JsonResult::failure(fail);
    }
    for (size_t i = 0; i < read.entries.population.size(); ++i) {
        LabPhone& phone = read.population.emplace_back();
        if (std::string fail = readPhone(file, assetDir, read.entries.population[i], i, phone); !fail.empty())
            return pl::JsonResult::failure(fail);
        // Checked only after readPhone, because a name may come from the profile: two unnamed
        // entries with the profile "small" clash here. Two phones may share a profile if at least
        // one is given a name of its own.
        for (size_t j = 0; j < i; ++j)
            if (read.population[j].name == phone.name)
                return pl::JsonResult::failure(file.string() + ": " + entryPath("population", i, "name") +
                                               ": expected a name not used before (" + pl::Json::quoted(phone.name) + ")");
    }
    // The lab is called after its file: "spring.json" becomes "spring".
    read.name = file.stem().string();
    out = std::move(read);
    return {};
}

// Names the phones and configurations as resolved, and writes each count with just its model's
// keys, so the negative marks for absent numbers do not appear.
pl::Json::Value labDescription(const Lab& lab) {
    pl::Json::Value d = pl::Json::Value::object();
    d["lab"] = lab.name;
    d["seed"] = lab.entries.seed;
    d["players"] = lab.entries.players;
    d["configurations"] = pl::Json::Value::array();
    // Remote answers are written out in full, even when the lab file only named them, while
    // profiles and states below stay as the entry gave them.
    for (const LabConfiguration& c : lab.configurations)
        d["configurations"].push_back(pl::Json::Value{{"name", c.name}, {"remote", c.answer}});
    d["population"] = pl::Json::Value::array();
    for (size_t i = 0; i < lab.population.size(); ++i) {
        // The same index fits both lists because readLab adds exactly one phone per entry. The
        // name comes from the phone, since the entry's own may be empty.
        const LabPopulationEntry& e = lab.entries.population[i];
        d["population"].push_back(pl::Json::Value{{"name", lab.population[i].name},
                                                  {"weight", e.weight},
                                                  {"profile", e.profile},
                                                  {"state", e.state}});
    }
    const LabSessionModel& s = lab.entries.sessions;
    d["sessions"] = pl::Json::Value{{"launches", countValue(s.launches)},
                                    {"levels", countValue(s.levels)},
                                    {"restartChance", s.restartChance},
                                    {"awayPeriods", countValue(s.awayPeriods)},
                                    {"awayAfter", s.awayAfter},
                                    {"awaySeconds", s.awaySeconds}};
    d["timeLimit"] = lab.entries.timeLimit;
    return d;
}

}  // namespace content
