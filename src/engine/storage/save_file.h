// The SQLite file behind the saved values, and the thread that writes to it. Only `prefs` uses it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace throng::prefs {

using Values = std::map<std::string, Value, std::less<>>;
/// What some whole frames did: each key's new value, or none where it was deleted.
using Changes = std::map<std::string, std::optional<Value>>;

/// An open save, held by this process alone: the file itself stays locked while it is open.
class SaveFile {
public:
    /// Throws a std::runtime_error when the file cannot be used. A damaged one is set aside and a new one begun.
    explicit SaveFile(const std::filesystem::path& file);

    const std::filesystem::path& Path() const { return path; }
    /// What the file held when it was opened.
    Values TakeValues() { return std::move(loaded); }
    /// All of the changes or none; throws the reason in the second case.
    void Write(const Changes& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Load();
    void SetAside(std::string_view reason);

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    Values loaded;
};

/// Writes on a thread of its own. Changes that could not be written are kept, and tried again with all later ones.
class SaveWriter {
public:
    explicit SaveWriter(std::unique_ptr<SaveFile> file);
    ~SaveWriter();

    void Submit(Changes changes);
    /// Of the latest attempt; safe from any thread.
    Trouble CurrentTrouble() const { return trouble; }
    /// Until everything submitted is on disk, or a fresh attempt at it has failed.
    void Wait();

private:
    void Run();
    bool TryWrite(const Changes& changes);

    std::unique_ptr<SaveFile> file;
    bool failing = false;  ///< The writing thread's own.
    std::atomic<Trouble> trouble = Trouble::None;

    std::mutex mutex;
    std::condition_variable changed;
    Changes pending;
    int64_t asked = 0;  ///< Requests for an attempt, and how many of them have had one.
    int64_t served = 0;
    bool stopping = false;
    std::thread thread;
};

}  // namespace throng::prefs
