/*
 * Answers the two leaderboard requests locally as JSON text, keeping the profiles in one saved
 * string. An upload checks the record, stores it under its identifier and writes the whole list
 * back; a ranking reads that list afresh, sorts it and marks the asker's row. Nothing is cached
 * between calls.
 */
#include "platform/leaderboard.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"

namespace throng::leaderboard {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kEntriesKey = "standin_leaderboard";
constexpr size_t kMostEntries = 100;

/// By identifier. A damaged list reads as an empty one.
Json Entries() {
    // With exceptions off, bad text gives a discarded value, which is no object and so becomes the
    // empty list.
    Json entries = Json::parse(prefs::GetString(kEntriesKey), nullptr, false);
    return entries.is_object() ? entries : Json::object();
}

bool IsProfile(const Json& record) {
    // Each contains comes before its lookup, since operator[] on a const object requires the key
    // to exist.
    return record.is_object() && record.contains("Id") && record["Id"].is_string() && record.contains("Name") &&
           record["Name"].is_string() && record.contains("IdNational") && record["IdNational"].is_number_integer() &&
           record.contains("Score") && record["Score"].is_number_integer();
}

/// Best first; equal scores by the earlier upload.
std::vector<Json> Ranked(const Json& entries) {
    std::vector<Json> ranked;
    for (const auto& [id, entry] : entries.items()) ranked.push_back(entry);
    // The list keeps insertion order and replacing a profile keeps its place, so a tie goes to
    // whoever was added first.
    std::ranges::stable_sort(ranked, [](const Json& a, const Json& b) { return a["Score"] > b["Score"]; });
    return ranked;
}

}  // namespace

std::string AnswerUpload(std::string_view body) {
    const Json record = Json::parse(body, nullptr, false);
    if (!IsProfile(record)) return Json{{"isSuccess", false}, {"message", "Bad profile"}}.dump();
    Json entries = Entries();
    const std::string id = record["Id"];
    // A full list refuses just new identifiers; the 100 already kept can still be updated.
    if (!entries.contains(id) && entries.size() >= kMostEntries) {
        return Json{{"isSuccess", false}, {"message", "Full"}}.dump();
    }
    entries[id] = record;
    prefs::SetString(kEntriesKey, entries.dump());
    return Json{{"isSuccess", true}}.dump();
}

std::string AnswerRanking(std::string_view deviceId) {
    const std::vector<Json> ranked = Ranked(Entries());
    Json answer{{"isSuccess", true}, {"message", ""}};
    Json data = Json::array();
    for (size_t i = 0; i < ranked.size(); ++i) {
        const Json& entry = ranked[i];
        data.push_back({{"Name", entry["Name"]}, {"Score", entry["Score"]}, {"IdNational", entry["IdNational"]}});
        if (entry["Id"] == deviceId) {
            // The index starts at 0, so the top row has rank 1; tied rows still get different
            // ranks.
            answer["MyRank"] = {{"id_seq", i + 1},
                                {"Name", entry["Name"]},
                                {"Score", entry["Score"]},
                                {"IdNational", entry["IdNational"]}};
        }
    }
    answer["data"] = std::move(data);
    return answer.dump();
}

}  // namespace throng::leaderboard
