// The line protocol of build/playtest: one command a line, one line of JSON in answer. docs/playtest.md lists them.
#pragma once

#include <iosfwd>

namespace throng {

class Driver;

/// Until `quit` or the end of the input. Blank lines, and lines that begin with '#', are notes and get no answer.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers);

/// A replay is a file of commands that must all succeed, and a note "# prefs DIGEST": the digest of every saved value
/// once the last has run. Writes the first command that failed, or the digest found beside the one expected; true if
/// all went as recorded.
bool PlayReplay(Driver& driver, std::istream& replay, std::ostream& report);

}  // namespace throng
