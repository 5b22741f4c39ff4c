// The island, played by touch from the home screen: the build tutorial, the send to the ship, the attack.
#include <fmt/format.h>
#include "building/build/core/build_manager.h"
#include "building/build/core/build_values.h"
#include "building/build/core/data_build_object.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/build/plots/land_manager.h"

#include "engine/render/visuals.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/inspect.h"
#include "engine/ui/locale.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "platform/store.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

class Island : public PlayTest {
protected:
    /// From the home screen at level 7, through its building button.
    void Enter() {
        prefs::SetInt("currentLevel", 7);
        GoHome();
        // The nations map is its own scene; a plain one stands in for it here.
        scenes::Register(kMapScene, [](Node& scene) { scene.AddChild("NationsMap"); });
        game.ClickWhenReady("btn_build");
        game.UntilScene(kBuildScene);
        game.Wait(0.6);
    }

    static float Stock(std::string_view plot) { return JRPlayerPrefs::GetFloat(PlotKey("indexUnit", plot)); }
};

TEST_F(Island, TheTutorialBuildsAHouseSendsItsUnitsAndSails) {
    Enter();
    EXPECT_TRUE(game.Shows("txt_Touch/Text"));
    EXPECT_FALSE(game.CanTap("btn_Build"));

    const uint64_t gems = saved::currentGem.Get();
    game.Click("Plot01");
    game.Wait(0.5);
    EXPECT_TRUE(BuildPlotAssets()[1].Status());
    EXPECT_EQ(Variabletest::indexOpenHome.Get(), 1);
    EXPECT_EQ(saved::currentGem.Get(), gems - 30);
    EXPECT_EQ(Variabletest::indexTutorial.Get(), 2);  // Built, then full at once.
    EXPECT_EQ(Stock("01"), BuildPlotAssets()[1].MaxLoad);
    EXPECT_TRUE(game.Shows("txt_SpawnUnit/Text"));
    EXPECT_FALSE(game.CanTap("btn_Back"));

    game.Click("Plot01");
    EXPECT_EQ(Variabletest::indexTutorial.Get(), 3);
    EXPECT_EQ(saved::LastindexBattleShip.Get(), 8);  // The ship's first target.
    EXPECT_NEAR(Stock("01"), 2, 0.01f);
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("txt_Attack/Text")) << "the ship fills as units arrive, not as they leave";
    game.Wait(2.5);
    EXPECT_TRUE(game.Shows("txt_Attack/Text"));
    EXPECT_TRUE(saved::isClickAttack.Get());

    game.Click("popup_buildhome/btn_Attack");
    game.Wait(0.2);
    EXPECT_TRUE(UIBuildFlags::isFirstAttack.Get());
    EXPECT_TRUE(Variabletest::isClickAttackBattle.Get()) << "plot taps wait while the ship sails";
    game.UntilScene(kMapScene);
    EXPECT_FALSE(Variabletest::isClickAttackBattle.Get());
}

/// The first house built, the tutorial done up to `step`, the first attack made.
void PastTheTutorial(int step) {
    for (const auto& [key, value] : {std::pair{"indexTutorial", step},
                                     {"indexOpenHome", 1},
                                     {"Status01", 1},
                                     {"isFirstAttack", 1},
                                     {"isFirstBuildHome", 1}}) {
        prefs::SetInt(key, value);
    }
}

/// What labels over the island must keep clear of: the heads-up display's buttons and its currency bar.
bool IsDisplay(const ui::WidgetInfo& widget) {
    return widget.path.starts_with("BuildCanvas/") &&
           (widget.path.find("btn_Back") != std::string::npos || widget.path.find("btn_Map") != std::string::npos ||
            widget.path.find("btn_BuildShopHero") != std::string::npos ||
            widget.path.find("PopupCurrencyInfor") != std::string::npos);
}

std::string Where(const ui::Area& area) {
    return fmt::format(" [{:.0f},{:.0f} to {:.0f},{:.0f}]", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// The label over the island that a widget is part of, by the path of its canvas; empty for any other widget.
std::string LabelOf(const std::string& path) {
    for (const std::string_view canvas : {"/Widget", "/Price", "/ShipCanvas"}) {
        if (const size_t at = path.find(canvas); at != std::string::npos) {
            const size_t end = at + canvas.size();
            if (end == path.size() || path[end] == '/') return path.substr(0, end);
        }
    }
    return {};
}

/// Every label stays whole on the screen, clear of the display, of whatever the display draws for the player to read
/// (the tutorial's lines and its pointing hands among them), and of every other label.
void ExpectLabelsClear(Vec2 size) {
    const auto widgets = ui::VisibleWidgets();
    std::vector<ui::Area> drawn;  // The pictures of what labels give way to, hands and all.
    for (const ui::Placed& placed : ui::CollectAll()) {
        const Node& node = placed.graphic->node();
        for (const Node* up = &node; up; up = up->Parent()) {
            if (!up->TryGet<ui::KeepOut>()) continue;
            if (placed.alpha * placed.graphic->color.a > 0.05f) drawn.push_back(placed.rect->ScreenArea());
            break;
        }
    }
    for (const ui::WidgetInfo& label : widgets) {
        const std::string of = LabelOf(label.path);
        if (of.empty()) continue;
        SCOPED_TRACE(label.path);
        EXPECT_GE(label.area.min.x, -0.5f);
        EXPECT_GE(label.area.min.y, -0.5f);
        EXPECT_LE(label.area.max.x, size.x + 0.5f);
        EXPECT_LE(label.area.max.y, size.y + 0.5f);
        EXPECT_FALSE(label.overflow) << "its text is cut";
        for (const ui::WidgetInfo& other : widgets) {
            const bool display = IsDisplay(other);
            const std::string otherOf = LabelOf(other.path);
            if (!display && (otherOf.empty() || otherOf == of)) continue;
            EXPECT_TRUE(label.area.Within(other.area).IsEmpty())
                << "overlaps " << other.path << Where(label.area) << Where(other.area);
        }
        // What it hangs from is in sight: a label brought in from a house off the screen would label what lies there.
        const ui::Canvas* canvas = label.node->FindInParents<ui::Canvas>();
        ASSERT_TRUE(canvas && canvas->node().Parent());
        const Vec2 subject(Camera::Main()->WorldToScreen(canvas->node().Parent()->Position()));
        const Vec2 slack = canvas->node().Get<ui::Rect>().ScreenArea().Size() / 2.0f + 1.0f;  // As far as it may be.
        EXPECT_TRUE(subject.x > -slack.x && subject.y > -slack.y && subject.x < size.x + slack.x &&
                    subject.y < size.y + slack.y)
            << "labels a thing at " << subject.x << "," << subject.y;
        for (const ui::Area& picture : drawn) {
            EXPECT_TRUE(label.area.Within(picture).IsEmpty())
                << "under a picture" << Where(label.area) << Where(picture);
        }
    }
}

Driver BootAtIsland(Vec2 size) {
    DriverOptions options;
    options.width = static_cast<int>(size.x);
    options.height = static_cast<int>(size.y);
    return Driver(options);
}

void EnterIsland(Driver& game) {
    game.Boot();
    game.UntilScene(1);
    game.Wait(1.2);
    scenes::Register(kMapScene, [](Node& scene) { scene.AddChild("NationsMap"); });
    game.ClickWhenReady("btn_build");
    game.UntilScene(kBuildScene);
    game.Wait(0.6);
}

/// As near as a pinch brings the view.
void ComeNear(Driver& game) {
    Node& eye = Camera::Main()->node();
    eye.SetPosition(eye.Position() + (Vec3(0, 0, 4) - eye.Position()) * 0.3f);
    game.Wait(0.2);
}

const std::array kShapes{Vec2(720, 1280), Vec2(720, 1560), Vec2(960, 1280)};

TEST(IslandLabels, StayOnTheScreenAndClearOfTheDisplayAtEveryShapeAndZoom) {
    for (const Vec2& size : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Driver game = BootAtIsland(size);
        prefs::SetInt("currentLevel", 7);
        EnterIsland(game);
        const auto check = [&](std::string_view when) {
            SCOPED_TRACE(when);
            ExpectLabelsClear(size);
        };
        check("as it opens");
        game.Click("Plot01");
        game.Wait(0.5);
        check("built");
        game.Click("Plot01");
        game.Wait(3);
        check("sent");
        ComeNear(game);
        check("near");
    }
}

TEST(IslandLabels, TwoFullHousesAndTheHeroesHandKeepClearOfEachOther) {
    for (const Vec2& size : kShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Driver game = BootAtIsland(size);
        prefs::SetInt("currentLevel", 7);
        // The first house built and full, the tutorial done, and gems for the second: building it opens the heroes.
        PastTheTutorial(4);
        prefs::SetFloat("indexUnit01", BuildPlotAssets()[1].MaxLoad);
        prefs::SetString("currentGem", "500");
        EnterIsland(game);
        game.Click("btn_Build");
        game.Wait(1.5);
        ASSERT_TRUE(BuildPlotAssets()[2].Status());
        const Handle<Node>& heroes = UIBuildManager::Instance()->popup_buildhome->img_handShopHero;
        ASSERT_TRUE(heroes && heroes->IsActive());
        ExpectLabelsClear(size);
        {
            SCOPED_TRACE("near");
            ComeNear(game);
            ExpectLabelsClear(size);
        }
        // Panned to either side, as a drag takes it, the houses on the other side left off the screen.
        Node& eye = Camera::Main()->node();
        const Vec3 home = eye.Position();
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("panned {}", side));
            eye.SetPosition(home + Vec3(9 * side, 0, 4));
            game.Wait(0.2);
            ExpectLabelsClear(size);
        }
    }
}

TEST_F(Island, EveryHeroCardShowsItsHeroAndOneStateOfferedAndClaimed) {
    Enter();
    HeroesBuildManager::Instance()->lst_HeroesScrObject.at(kHeroKnight).isUnLock(true);  // As the third house does.
    UIBuildManager::Instance()->ShowShopHero();
    game.Wait(1);
    const auto check = [&](std::string_view when) {
        SCOPED_TRACE(when);
        const std::vector<ui::Placed> drawn = ui::CollectAll();
        for (const Handle<HeroCheckLock>& cell : ShopHero::Instance->lst_ChildGridHero) {
            SCOPED_TRACE(cell->index);
            const Node* portrait = cell->node().Find("Face/Portrait");
            ASSERT_TRUE(portrait && portrait->IsActive());
            const auto at = std::ranges::find_if(
                drawn, [&](const ui::Placed& placed) { return &placed.graphic->node() == portrait; });
            ASSERT_NE(at, drawn.end());
            // Nothing opaque drawn after it hides it whole; the ring round the chosen card is hollow.
            const ui::Area face = at->rect->ScreenArea();
            for (auto over = std::next(at); over != drawn.end(); ++over) {
                if (&over->graphic->node() == cell->imgChooseLock.Get()) continue;
                const ui::Area area = over->rect->ScreenArea();
                const bool covers = area.Within(face) == face;
                EXPECT_FALSE(covers && over->alpha * over->graphic->color.a > 0.9f) << over->graphic->node().name;
            }
            const bool locked = cell->imgLock->IsActive();
            const bool levelled = !cell->txtLevel->Shown().empty();
            EXPECT_NE(locked, levelled) << "a padlock or a level, one of them";
        }
    };
    check("on offer");
    game.Click("btnUnlockGemFree");
    game.Wait(1);
    ASSERT_TRUE(HeroesBuildManager::Instance()->lst_HeroesScrObject.at(kHeroKnight).isBuy());
    check("claimed");
}

TEST_F(Island, EachHerosSkillLineReadsWellAtEveryLevel) {
    Enter();
    UIBuildManager::Instance()->ShowShopHero();
    game.Wait(0.5);
    struct Case {
        int hero, upgrades;
        const char* language;
        const char* line;
    };
    // At level 1 (as an unbought hero shows it too), and after upgrades up to level 10.
    for (const Case& c : {Case{kHeroKnight, 0, "English", "- Extra soldiers in every wave of the castle fight: 1"},
                          {kHeroKnight, 9, "English", "- Extra soldiers in every wave of the castle fight: 10"},
                          {kHeroWarrior, 0, "English", "- House filling time is cut by 10%"},
                          {kHeroWarrior, 9, "English", "- House filling time is cut by 55%"},
                          {kHeroVader, 0, "English", "- Cannons at his side in the castle fight: 1"},
                          {kHeroVader, 9, "English", "- Cannons at his side in the castle fight: 3"},
                          {kHeroCaptain, 0, "English", "- The ship sails with 5% fewer units"},
                          {kHeroCaptain, 9, "English", "- The ship sails with 41% fewer units"},
                          {kHeroWarrior, 9, "German (Germany)", "- Die Füllzeit der Häuser sinkt um 55%"},
                          {kHeroVader, 4, "German (Germany)", "- Kanonen an seiner Seite im Burgkampf: 2"},
                          {kHeroCaptain, 0, "German (Germany)", "- Das Schiff segelt mit 5% weniger Einheiten"}}) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(locale::SetLanguage(c.language));
        const DataHeroesBuildObject& hero = HeroesBuildManager::Instance()->lst_HeroesScrObject[c.hero];
        hero.isUnLock(true);
        hero.isBuy(true);
        Variabletest::indexChooseHerosShop.Set(c.hero);
        for (int i = 0; i < c.upgrades; ++i) ShopHero::Instance->CallbackUpgrade(true);
        ShopHero::Instance->SetDataShopHero(c.hero);
        std::string line = ShopHero::Instance->txtDescribeSkill->Shown();
        line.erase(line.find_last_not_of(' ') + 1);  // The value is followed by a space, and then by nothing.
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(ShopHero::Instance->txtValuelvSkill->Shown(), fmt::format("{}/10", 1 + c.upgrades));
        EXPECT_FALSE(ShopHero::Instance->txtDescribeSkill->Overflows());
        // Back to level 1 for the next case.
        for (const char* key : {"levelHero", "NumberindexUpgrade", "ValueSkill", "isUpgradeGem"}) {
            prefs::DeleteKey(std::string(key) + hero.heroesName);
        }
    }
    locale::SetLanguage("English");
}

TEST_F(Island, TheGemShopSellsAtTheStorePriceUnderACoverAndTheCounterFollows) {
    Enter();
    game.Click("btn_ShopGem");
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("Pack1/btnBuy/Face/Label"), store::PriceText("vr5m_gempack1"));
    game.Click("Pack1/btnBuy");
    EXPECT_TRUE(game.Shows("PurchaseCanvas/loadding/Caption")) << "nothing else is tapped while the store answers";
    game.Wait(0.3);
    game.Click("Sheet/Buttons/btnBuy");
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("PurchaseCanvas/loadding/Caption"));
    EXPECT_EQ(Driver::TextOf("PopupCurrencyInfor/Gem/Value"),
              Formatting_Number::prettyCurrency(saved::currentGem.Get()));
}

TEST_F(Island, AnAttackLeftHalfwayBlocksNoPlotAfterARestart) {
    // Quitting while the ship sailed used to leave the flag set, and every plot tap dead, for good.
    prefs::SetInt("isClickAttackBattle", 1);
    PastTheTutorial(5);
    prefs::SetFloat("indexUnit01", 6);
    prefs::SetString("currentGem", "0");  // Else the camera flies to the plot on offer.
    Enter();
    EXPECT_FALSE(Variabletest::isClickAttackBattle.Get());
    game.Click("Plot01");
    EXPECT_EQ(saved::LastindexBattleShip.Get(), 6);
}

}  // namespace
}  // namespace throng

namespace throng {
namespace {

/// After the tutorial, with plots "00" and "01" built.
class Production : public Island {
protected:
    void SetUp() override {
        PastTheTutorial(4);
        prefs::SetString("currentGem", "0");
    }
    static float PerSecond() { return BuildPlotAssets()[1].ProductionSpeed(); }
};

TEST_F(Production, HousesProduceWhileTheSceneRunsAndCatchUpOnReturn) {
    prefs::SetFloat("indexUnit01", 1);
    Enter();
    game.Wait(5);
    const float running = Stock("01");
    EXPECT_NEAR(running, 1 + 5 * PerSecond(), 2 * PerSecond());

    game.Away(60);
    EXPECT_NEAR(Stock("01"), running + 60 * PerSecond(), 3 * PerSecond());
    game.Away(3600);
    EXPECT_GE(Stock("01"), BuildPlotAssets()[1].MaxLoad);
}

TEST_F(Production, ASendDuringATickLeavesOneTimerThatGoesOnAfterTheSceneIsLeft) {
    prefs::SetFloat("indexUnit01", 7.6f);
    Enter();
    game.Wait(0.5);  // A tick is under way.
    game.Click("Plot01");
    EXPECT_EQ(saved::LastindexBattleShip.Get(), 7);
    EXPECT_NEAR(Stock("01"), 0, 0.2f) << "the send drops the fraction";
    game.Wait(3);
    game.Click("btn_Back");
    game.UntilScene(kMainScene);
    game.ClickWhenReady("btn_build");
    game.UntilScene(kBuildScene);
    const float back = Stock("01");
    game.Wait(4);
    EXPECT_GT(Stock("01"), back + 2 * PerSecond()) << "the stock still rises";
    EXPECT_LT(Stock("01"), back + 6 * PerSecond()) << "one timer, not two";
}

TEST_F(Production, AHouseFullOnReturnCountsItsWholeStock) {
    const float full = BuildPlotAssets()[1].MaxLoad;
    prefs::SetFloat("indexUnit01", full);
    Enter();
    EXPECT_TRUE(game.Shows("Plot01/Widget/img_FrameTextMax"));
    EXPECT_EQ(Driver::TextOf("Plot01/Widget/txt_Value"), fmt::format("{}/{}", full, full));
}

TEST_F(Production, TheHeroesHandPointsAloneWhenTheSecondHouseOpensThem) {
    prefs::SetString("currentGem", "500");  // Enough for the third house too, whose hand would show beside it.
    Enter();
    game.Click("btn_Build");
    game.Wait(0.5);
    ASSERT_TRUE(BuildPlotAssets()[2].Status());
    const Handle<Node>& heroes = UIBuildManager::Instance()->popup_buildhome->img_handShopHero;
    ASSERT_TRUE(heroes && heroes->IsActive());
    for (const Handle<LandManager>& plot : BuildManager::Instance()->lst_LandManager) {
        const Handle<Node>& hand = plot->spawnhome->spr_HandBuild;
        EXPECT_FALSE(hand && hand->IsActive()) << plot->node().name;
    }
}

TEST_F(Production, AClockSetBackCreditsNoNegativeStock) {
    prefs::SetFloat("indexUnit01", 5);
    JRPlayerPrefs::SetDateTime(PlotKey("TimeOff", "01"), clock::Wall() + std::chrono::hours(5));
    Enter();
    EXPECT_GE(Stock("01"), 5);
    EXPECT_GE(saved::UnitHomeScene.Get(), 5);
}

}  // namespace
}  // namespace throng
