// The line protocol of build/playtest: one command a line, one line of JSON in answer. docs/playtest.md lists them.
#pragma once

#include <iosfwd>

namespace throng {

class Driver;

/// Until `quit` or the end of the input.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace throng
