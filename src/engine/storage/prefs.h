// The saved values: typed keys, held in memory and written to the save file between frames.
// A key holds one type; reading it as another gives the fallback.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace throng::prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Asks for a write at the end of this frame, without the usual pause between writes.
void Save();

const std::map<std::string, Value, std::less<>>& All();

/// For tests of damaged saves: from now on in this run, remembers every key read, with the type it was read as.
void TraceReads();
/// The keys read since TraceReads, each with the fallback that it was first read with; empty if not tracing.
const std::map<std::string, Value, std::less<>>& Reads();

/// Loads `file` and keeps it up to date from now on; until then the values live in memory only. Throws a
/// std::runtime_error with one clear line when the file cannot be used or another copy of the game holds it.
void Open(const std::filesystem::path& file);

/// Why the latest attempt at writing the save failed; None while writing works, and with no file.
enum class Trouble { None, DiskFull, Unwritable };
Trouble CurrentTrouble();
/// "the disk is full", for a line of the log or of standard error.
std::string_view Describe(Trouble trouble);

/// For the engine: between frames, hands the changes to the writer when they are due.
void EndFrame();
/// For the engine: writes the changes and waits until they are on disk. False if they could not all be written.
bool Flush();

}  // namespace throng::prefs
