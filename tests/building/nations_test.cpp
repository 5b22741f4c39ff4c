// The conquest of the nations: what is saved, and how the map shows and advances it.
#include "building/map/nation_manager.h"
#include "engine/storage/prefs.h"
#include "framework/saves/string_safe_access.h"
#include "support/engine_test.h"

namespace throng::ChooseMap {
namespace {

// The manager is tested without the map: two bare scenes that hold nothing but a manager are
// enough to load, reload and query it.
class Nations : public EngineTest {
protected:
    // Progress left by an earlier test would otherwise decide the starting nation.
    Nations() { prefs::DeleteAll(); }

    // Both scenes build a manager, so loading scene 4 after scene 3 creates a second one beside
    // the survivor. The two frames let the requested load happen before Instance is read.
    NationManager& Manager() {
        scenes::Register(3, [](Node& scene) { BuildNationManager(scene); });
        scenes::Register(4, [](Node& scene) { BuildNationManager(scene); });
        scenes::Load(3);
        Frames(2);
        return *NationManager::Instance();
    }
};

TEST_F(Nations, AFreshSaveConquersChinaFromItsFirstRegion) {
    auto& manager = Manager();
    EXPECT_EQ(manager.CurrentNationName(), NationName::CHINA);
    EXPECT_EQ(manager.CurrentNation()->iD, 1);
    EXPECT_EQ(manager.CurrentRegion(), 0);
}

TEST_F(Nations, TheNationIsSavedByNameAndAnUnknownOneIsRefused) {
    auto& manager = Manager();
    manager.ChangeCurrentNation(NationName::INDIA);
    EXPECT_EQ(prefs::GetString(StringSafeAccess::PP_CURRENT_NATION), "INDIA");
    // NONE is no nation to conquer, so the call changes nothing and INDIA stays.
    manager.ChangeCurrentNation(NationName::NONE);
    EXPECT_EQ(manager.CurrentNationName(), NationName::INDIA);
    EXPECT_EQ(manager.CurrentNation()->iD, 4);

    // Written behind the manager's back: the name is read from the save on each query, and one
    // that matches no nation falls back to CHINA.
    prefs::SetString(StringSafeAccess::PP_CURRENT_NATION, "ATLANTIS");
    EXPECT_EQ(manager.CurrentNationName(), NationName::CHINA);
}

TEST_F(Nations, OneManagerOutlivesTheScenesThatEachBuildOne) {
    auto& first = Manager();
    first.SetCurrentRegion(3);
    scenes::Load(4);
    Frames(2);
    ASSERT_TRUE(NationManager::Instance());
    // Comparing addresses shows that the first manager survived and the newcomer gave way, not the
    // reverse.
    EXPECT_EQ(NationManager::Instance().Get(), &first);
    EXPECT_EQ(scenes::FindAll<NationManager>().size(), 1u);
    EXPECT_EQ(NationManager::Instance()->CurrentRegion(), 3);
    EXPECT_EQ(prefs::GetInt(StringSafeAccess::PP_NATION_PROGESS), 3);
}

TEST(NationStyles, FiveStylesServeTheSevenNations) {
    struct Case {
        NationName nation;
        CastleStyle style;
    };
    // Only the first entry names its type, because the list's element type is deduced from it.
    // NONE is the eighth case and takes the Europe style.
    for (auto c : {Case{NationName::CHINA, CastleStyle::Asian},
                   {NationName::JAV, CastleStyle::Asian},
                   {NationName::EGYPT, CastleStyle::Egypt},
                   {NationName::GERMANY, CastleStyle::Europe},
                   {NationName::USA, CastleStyle::Europe},
                   {NationName::NONE, CastleStyle::Europe},
                   {NationName::INDIA, CastleStyle::India},
                   {NationName::RUSSIA, CastleStyle::Russia}}) {
        EXPECT_EQ(StyleOf(c.nation), c.style) << static_cast<int>(c.nation);
    }
}

}  // namespace
}  // namespace throng::ChooseMap
