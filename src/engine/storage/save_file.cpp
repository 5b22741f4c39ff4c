#include "engine/storage/save_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace throng::prefs {
namespace {

namespace fs = std::filesystem;

constexpr auto kRetryPause = std::chrono::seconds(1);
constexpr int kBusyMilliseconds = 1000;  // Someone may be looking at the file with a database tool.
constexpr uintmax_t kSmallestPage = 512;

/// The file's contents are wrong, as opposed to the file being out of reach.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is out of reach: the disk is full, the file or folder was made read-only, the device failed.
struct Refusal : std::runtime_error {
    Refusal(const char* what, int code, int systemCode)
        : std::runtime_error(what), code(code), systemCode(systemCode) {}
    bool IsFull() const {
        return code == SQLITE_FULL || systemCode == ENOSPC || systemCode == EDQUOT || systemCode == EFBIG;
    }
    int code;        ///< SQLite's primary code.
    int systemCode;  ///< The errno of the failed call, if one failed.
};

std::runtime_error Unusable(const fs::path& save, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot use the save file {}: {}", save.string(), reason));
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // What the file holds is wrong: it is no save, or its table is not ours (a view, a trigger that refuses, a check).
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_CONSTRAINT ||
        result == SQLITE_MISMATCH) {
        throw Damage(sqlite3_errmsg(database));
    }
    throw Refusal(sqlite3_errmsg(database), result & 0xff, sqlite3_system_errno(database));
}

/// A stored integer beyond the range of ours is held at its nearest end, never cut to its low bits.
int Clamped(sqlite3_int64 stored) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }
    void Run() {
        NextRow();
        sqlite3_reset(statement);
    }

    void Bind(int place, int value) { Check(database, sqlite3_bind_int(statement, place, value)); }
    void Bind(int place, float value) { Check(database, sqlite3_bind_double(statement, place, value)); }
    void Bind(int place, const std::string& text) {
        Check(database, sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
    Value Typed(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return Clamped(sqlite3_column_int64(statement, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores a NaN.
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";  // A value keeps its own type.
constexpr const char* kPut = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)";

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : database(database) { Statement(database, "BEGIN IMMEDIATE").Run(); }
    ~Transaction() {
        if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { Statement(database, "COMMIT").Run(); }

private:
    sqlite3* database;
};

/// Locks the file itself for as long as it is open, so that no other process reads or writes it by any name: a hard
/// link or a copy of the game that lost track of ours meets the same lock. The system lifts it however we end.
void TakeForGood(sqlite3* database) {
    Statement(database, "PRAGMA locking_mode = EXCLUSIVE").NextRow();
    const int taken = sqlite3_exec(database, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
    if (taken == SQLITE_BUSY || taken == SQLITE_LOCKED) {
        throw std::runtime_error("another copy of the game has it open");
    }
    Check(database, taken);
}

/// A save that opens but that our writes cannot go into is as good as damaged: found now, not at every save.
void TryWriting(sqlite3* database) {
    const Transaction trial(database);
    Statement(database, kCreateTable).Run();
    Statement put(database, kPut);
    put.Bind(1, std::string());
    put.Bind(2, 0);
    put.Run();
}  // Rolled back.

/// The file's one true name, in a folder that exists and can be written to.
fs::path Prepare(const fs::path& file) {
    std::error_code error;
    fs::path path = fs::weakly_canonical(fs::absolute(file, error), error);
    if (!error) fs::create_directories(path.parent_path(), error);
    if (error) throw Unusable(file, error.message());
    if (fs::exists(path, error) && !fs::is_regular_file(path, error)) throw Unusable(file, "it is not a file");
    if (access(path.parent_path().c_str(), W_OK) != 0) throw Unusable(file, "its folder cannot be written to");
    return path;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const fs::path& file) : path(Prepare(file)) {
    try {
        try {
            Load();
        } catch (const Damage& damage) {
            SetAside(damage.what());
            Load();
        }
    } catch (const std::exception& error) {
        throw Unusable(path, error.what());
    }
}

void SaveFile::Load() {
    // SQLite would take a one-byte file for a new one, and pad a short last page with zeros.
    const bool interrupted = fs::exists(WithSuffix(path, "-journal"));
    if (!interrupted && fs::exists(path) && fs::file_size(path) % kSmallestPage != 0) {
        throw Damage("it is cut short or is not a save");
    }

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(opened);
    Check(opened, result);
    if (sqlite3_db_readonly(opened, "main") != 0) throw std::runtime_error("it cannot be written to");
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    TakeForGood(opened);

    Statement verdict(opened, "PRAGMA integrity_check(1)");
    if (!verdict.NextRow() || verdict.Text(0) != "ok") throw Damage("it fails its integrity check");
    TryWriting(opened);
    if (!Statement(opened, "SELECT 1 FROM sqlite_schema").NextRow()) return;  // Nothing saved yet.
    for (Statement rows(opened, "SELECT key, value FROM prefs"); rows.NextRow();) loaded[rows.Text(0)] = rows.Typed(1);
}

void SaveFile::SetAside(std::string_view reason) {
    database.reset();
    loaded.clear();
    fs::path aside = WithSuffix(path, ".damaged");
    for (int number = 2; fs::exists(aside); ++number) aside = WithSuffix(path, fmt::format(".damaged{}", number));
    const fs::path journal = WithSuffix(path, "-journal");
    if (fs::exists(journal)) fs::rename(journal, WithSuffix(aside, "-journal"));
    fs::rename(path, aside);
    log::Warn("The save file {} is damaged ({}). It is kept as {}, and a new game begins.", path.string(), reason,
              aside.string());
}

void SaveFile::Write(const Changes& changes) {
    Transaction transaction(database.get());
    Statement(database.get(), kCreateTable).Run();
    Statement put(database.get(), kPut);
    Statement erase(database.get(), "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? put : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
        statement.Run();
    }
    transaction.Commit();
}

SaveWriter::SaveWriter(std::unique_ptr<SaveFile> file) : file(std::move(file)), thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard guard(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWriter::Submit(Changes changes) {
    const std::lock_guard guard(mutex);
    changes.merge(pending);  // Where both have a key, the newer value stays.
    pending = std::move(changes);
    ++asked;
    changed.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock guard(mutex);
    const int64_t ticket = ++asked;
    changed.notify_all();
    changed.wait(guard, [&] { return served >= ticket; });
}

void SaveWriter::Run() {
    const auto called = [this] { return stopping || asked > served; };
    std::unique_lock guard(mutex);
    for (bool last = false; !last;) {
        if (failing) {
            changed.wait_for(guard, kRetryPause, called);
        } else {
            changed.wait(guard, called);
        }
        last = stopping;
        const int64_t ticket = asked;
        Changes batch = std::exchange(pending, {});
        guard.unlock();
        const bool written = batch.empty() || TryWrite(batch);
        guard.lock();
        if (!written) pending.merge(batch);
        served = ticket;
        changed.notify_all();
    }
}

bool SaveWriter::TryWrite(const Changes& changes) {
    try {
        file->Write(changes);
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const Refusal*>(&error);
        trouble = refusal && refusal->IsFull() ? Trouble::DiskFull : Trouble::Unwritable;
        if (!std::exchange(failing, true)) {
            log::Error("Cannot save to {}: {}. The game keeps trying.", file->Path().string(), error.what());
        }
        return false;
    }
    trouble = Trouble::None;
    if (std::exchange(failing, false)) log::Info("Saving to {} works again.", file->Path().string());
    return true;
}

}  // namespace throng::prefs
