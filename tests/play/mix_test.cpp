// What the player hears at once, listened to on every frame of a played level and of the island: loops that sound
// together are one piece of music, in one key and on one beat and bar, unless one of them is ambience.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "art/sound/score.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "framework/saves/variable_system.h"
#include "player.h"
#include "playtest/probe.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

class Mix : public Player {
protected:
    /// Notes each pair of loops heard now that is not one piece, and every loop heard.
    void Listen() {
        const auto loops = audio::SoundingLoops();
        for (const auto& loop : loops) heard.insert(loop.clip);
        for (size_t i = 0; i < loops.size(); ++i) {
            for (size_t j = i + 1; j < loops.size(); ++j) {
                const std::string why =
                    sound::Discord(Score(loops[i].clip), loops[i].position, Score(loops[j].clip), loops[j].position);
                if (!why.empty()) clashes.insert(loops[i].clip + " with " + loops[j].clip + ": " + why);
            }
        }
    }

    bool ListenUntil(const std::function<bool()>& done, double seconds) {
        return game.RunUntil(
            [&] {
                Listen();
                return done();
            },
            seconds);
    }

    const sound::Score& Score(const std::string& clip) {
        if (!scores.contains(clip)) {
            static const sound::Score instruments = sound::ParseScore(assets::Read("sounds/instruments.txt"));
            scores[clip] = sound::ParseScore(assets::Read("sounds/" + clip + ".score"), instruments);
        }
        return scores[clip];
    }

    std::set<std::string> heard, clashes;
    std::map<std::string, sound::Score> scores;
};

TEST_F(Mix, ThePlayerHearsOnePieceOfMusicAtATime) {
    saved::currentLevel.Set(3);  // A boss at the end of the road.
    GoHome();
    ASSERT_TRUE(ToHome());
    ListenUntil([] { return false; }, 2);
    game.ClickWhenReady("Play");
    game.SetBot(true);
    ASSERT_TRUE(ListenUntil([] { return probe::State() == "WinGame3Boss"; }, 150))
        << "no win over the boss; the state is " << probe::State().value_or("none");
    game.SetBot(false);
    ListenUntil([] { return false; }, 4);
    EXPECT_THAT(heard, testing::IsSupersetOf({"music_home", "music_run", "music_boss"}));

    saved::currentLevel.Set(7);  // The island, and its surf.
    game.Restart();
    game.UntilScene(1);
    ASSERT_TRUE(ToHome());
    OpenIsland();
    ListenUntil([] { return false; }, 4);
    IslandToHome();
    EXPECT_THAT(heard, testing::IsSupersetOf({"music_build", "music_sea"}));
    EXPECT_THAT(clashes, testing::IsEmpty());
}

}  // namespace
}  // namespace throng
