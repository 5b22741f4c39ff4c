/*
 * Keeps typed values in memory and passes their changes to a SaveWriter in batches. Setters and
 * deletions edit the map at once and, while a file is open, note the key as changed. EndFrame
 * submits the noted changes once the pause between writes is over; Flush submits them at once and
 * waits for the attempt.
 */
#include "engine/storage/prefs.h"

#include <chrono>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/storage/save_file.h"

namespace throng::prefs {
namespace {

// After a hand-over at 0 ms, a change made at 100 ms waits for the first EndFrame from 500 ms on,
// unless Save or Flush comes sooner.
constexpr auto kWritePause = std::chrono::milliseconds(500);

struct Store {
    Values values;
    Changes changes;  ///< Since the last hand-over; kept only while there is a file.
    std::unique_ptr<SaveWriter> writer;
    std::chrono::steady_clock::time_point nextWrite;
    std::optional<Values> reads;  ///< While traced: each key read, with the fallback it was read with.

    // Runs while the writer still exists; the writer's own destructor then makes a last attempt
    // and joins its thread.
    ~Store() { HandOver(); }

    // An empty value marks a deletion. A later change to a key replaces the earlier one within the
    // batch.
    void Note(std::string_view key, const std::optional<Value>& value) {
        if (writer) changes.insert_or_assign(std::string(key), value);
    }

    void HandOver() {
        if (changes.empty()) return;
        writer->Submit(std::exchange(changes, {}));
        nextWrite = std::chrono::steady_clock::now() + kWritePause;
    }
};

template <class T>
const T* Find(std::string_view key) {
    const Values& values = All();
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // A key held as another type is not found here, so the new value replaces it, type included.
    if (const T* old = Find<T>(key); old && *old == value) return;
    Store& store = PerRun<Store>();
    const auto entry = store.values.insert_or_assign(std::string(key), std::move(value)).first;
    store.Note(entry->first, entry->second);
}

template <class T>
T Get(std::string_view key, T fallback) {
    Store& store = PerRun<Store>();
    // Copies the fallback, which may be moved from below.
    if (store.reads) store.reads->try_emplace(std::string(key), fallback);
    const T* value = Find<T>(key);
    return value ? *value : std::move(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return All().contains(key);
}

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    // Must precede the erase: key may be a view of the string being erased.
    store.Note(key, std::nullopt);
    store.values.erase(found);
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    for (const auto& [key, value] : store.values) store.Note(key, std::nullopt);
    store.values.clear();
}

void Save() {
    PerRun<Store>().nextWrite = {};
}

const std::map<std::string, Value, std::less<>>& All() {
    return PerRun<Store>().values;
}

void TraceReads() {
    PerRun<Store>().reads.emplace();
}

const std::map<std::string, Value, std::less<>>& Reads() {
    static const Values kNone;
    const Store& store = PerRun<Store>();
    return store.reads ? *store.reads : kNone;
}

void Open(const std::filesystem::path& file) {
    Store& store = PerRun<Store>();
    store.HandOver();
    // Releases the old file's lock first, or reopening the same file would fail on it. If SaveFile
    // then throws, the values stay, but later changes go unnoted.
    store.writer.reset();
    auto save = std::make_unique<SaveFile>(file);
    store.values = save->TakeValues();
    store.writer = std::make_unique<SaveWriter>(std::move(save));
}

void EndFrame() {
    Store& store = PerRun<Store>();
    if (std::chrono::steady_clock::now() >= store.nextWrite) store.HandOver();
}

bool Flush() {
    Store& store = PerRun<Store>();
    store.HandOver();
    // Worth doing with nothing new, since changes from a failed attempt may still be pending.
    if (store.writer) store.writer->Wait();
    return CurrentTrouble() == Trouble::None;
}

Trouble CurrentTrouble() {
    const Store& store = PerRun<Store>();
    return store.writer ? store.writer->CurrentTrouble() : Trouble::None;
}

std::string_view Describe(Trouble trouble) {
    switch (trouble) {
        case Trouble::None: return "it is saved";
        case Trouble::DiskFull: return "the disk is full";
        case Trouble::Unwritable: return "the save file cannot be written to";
    }
    return "";
}

}  // namespace throng::prefs
