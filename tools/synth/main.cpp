// Renders one score to a sound file. The build runs it for each score in assets/sounds.
#include <fstream>
#include <iostream>
#include <sstream>

#include "art/sound/synth.h"

namespace {

using namespace throng;

sound::Score ReadScore(const std::string& file, sound::Score base = {}) {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the stream's fail bit, so an empty file is
    // refused just like a missing one.
    if (!(text << std::ifstream(file).rdbuf())) throw std::runtime_error("cannot read " + file);
    try {
        return sound::ParseScore(text.str(), std::move(base));
    } catch (const std::runtime_error& mistake) {
        // Puts the file name before the parser's message, since either of two files may be at
        // fault.
        throw std::runtime_error(file + ", " + mistake.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: synth INSTRUMENTS SCORE OUTPUT.wav\n";
        return 2;
    }
    try {
        // The instruments are parsed first and become the base on which the score is parsed.
        wav::Write(argv[3], sound::Render(ReadScore(argv[2], ReadScore(argv[1]))));
    } catch (const std::exception& failure) {
        std::cerr << "synth: error: " << failure.what() << '\n';
        return 1;
    }
}
