// Scene 4, the castle fight: a grassy field under a high camera, the friendly crowd at the near end, the board of
// math nodes, the trap, the enemy crowd and the castle at the far end, and the screens over it all. Positions are in
// metres along the field, the friendly crowd at the origin and the castle straight ahead.
#include "building/fight/fight_scene.h"

#include "art/mesh/shape.h"
#include "art/palette.h"
#include "art/props/nature.h"
#include "art/props/structures.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "building/fight/board_guides.h"
#include "building/fight/castle.h"
#include "building/fight/fight_layout.h"
#include "building/fight/fight_manager.h"
#include "building/fight/fight_prefabs.h"
#include "building/fight/fight_ui.h"
#include "building/fight/heroes.h"
#include "building/fight/math_node.h"
#include "building/fight/traps.h"
#include "building/fight/troops.h"
#include "building/map/map_tuning.h"
#include "building/map/nation_art.h"
#include "building/map/nation_manager.h"
#include "engine/core/random.h"
#include "engine/render/visuals.h"
#include "framework/loading/loading_layout.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

using namespace fight;
using namespace palette;

constexpr float kBoardZ = 10;      ///< The board's centre.
constexpr float kBoardDepth = 12;  ///< From its first row's front to its last row's back.
constexpr float kBoardWidth = 7.5f;
constexpr int kRows = MathNodeGenerator::kRows;
constexpr int kColumns = 3;
constexpr float kLastMarkerZ = 18;  ///< Beyond the board; the meeting point is halfway to the enemy.
constexpr float kTrapZ = 17.5f;
constexpr float kEngageZ = 21;
constexpr float kEnemyZ = 26;
constexpr float kCastleZ = 37;
/// Beside the crowd, where the player sees them line up: the Knight left, Vader right, his cannons behind him.
constexpr Vec3 kKnightSpawn{-2.7f, 0, 0.8f};
constexpr Vec3 kVaderSpawn{2.7f, 0, 0.8f};
constexpr Vec3 kCannonSpawn{3.1f, 0, -0.9f};
constexpr Vec3 kCameraAt{0, 26, -10.5f};
constexpr Vec3 kCameraLooksAt{0, 0, 19.5f};

Data Tuning() {
    return Data::Load("building/fight/fight");
}

MaterialRef Grass(Color color) {
    return NewMaterial({.color = color, .gloss = 0.05f});
}

// ---- The field.

/// The nation whose plants dress the field of each building tradition, in the order of CastleStyle.
constexpr std::pair<CastleStyle, NationName> kStyleNations[] = {{CastleStyle::Asian, NationName::CHINA},
                                                                {CastleStyle::Egypt, NationName::EGYPT},
                                                                {CastleStyle::Europe, NationName::GERMANY},
                                                                {CastleStyle::India, NationName::INDIA},
                                                                {CastleStyle::Russia, NationName::RUSSIA}};

/// Two rows of the land's trees beside the road, about 3 tall, with its smaller plants in front of them. The plants
/// of odd seeds are a land's trees, those of even seeds its bushes, rocks and flowers.
Shape Planting(NationName nation) {
    const ChooseMap::NationLook& look = ChooseMap::LookOf(nation);
    Shape plants;
    for (int i = 0; i < 14; ++i) {
        const float z = -6 + 4.0f * static_cast<float>(i);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (7.5f + static_cast<float>((i * 7) % 3));
            const int seed = 2 * (i + (side > 0 ? 1 : 0)) + 1;
            Shape tree = ChooseMap::Plant(nation, look, seed);
            // Trees grow to 3 or so; wide ones such as palms stop at 3 across.
            const Vec3 size = glm::max(tree.Extent().Size(), Vec3(0.1f));
            plants += tree.Scaled(std::min(3.2f / size.y, 3.2f / std::max(size.x, size.z)))
                          .Rotated({0, 37.0f * static_cast<float>(seed), 0})
                          .Moved({x, 0, z});
            if (i % 2 == 0) {
                plants += ChooseMap::Plant(nation, look, seed - 1)
                              .Scaled(1.6f)
                              .Rotated({0, 53.0f * static_cast<float>(seed), 0})
                              .Moved({side * 6, 0, z + 1.5f});
            }
        }
    }
    return plants;
}

void BuildGround(Node& scene) {
    Node& ground = scene.AddChild("BackYard");
    auto& yard = ground.Add<BackYard>();
    yard.europeMat = Grass(kGrass);
    yard.asianMat = Grass(Color::Hex(0x9BD77A));
    yard.egyptMat = Grass(kSand);
    yard.indiaMat = Grass(Color::Hex(0xC9D77A));
    yard.russiaMat = Grass(Color::Hex(0xDDEFF5));
    yard.meshRenderer = mesh::Show(ground, "Field",
                                   mesh::Cached("fight field",
                                                [] {
                                                    Shape field = mesh::Plane({90, 120}, 6, 8).Painted(Paint::Tint());
                                                    for (int i = 0; i < 7; ++i) {
                                                        const float x = -40 + 13.0f * static_cast<float>(i);
                                                        field += mesh::Dome(9 + static_cast<float>(i % 3) * 3, 12, 4)
                                                                     .Scaled({1, 0.45f, 0.8f})
                                                                     .Painted(Paint::Tint(0.85f))
                                                                     .Moved({x, -0.5f, 62});
                                                    }
                                                    return field.Moved({0, -0.02f, 20});
                                                }),
                                   {}, yard.europeMat);

    // The path the crowd takes, paved, with a kerb.
    static const MaterialRef kPaving = NewMaterial({.gloss = 0.1f});
    mesh::Show(
        scene, "Road",
        mesh::Cached(
            "fight road",
            [] {
                Shape road = mesh::Box({9.4f, 0.1f, 44}).Painted(Color::Hex(0xEDE6F7)).Moved({0, -0.05f, 17});
                for (int i = 0; i < 11; ++i) {
                    road += mesh::Box({9.4f, 0.11f, 2}).Painted(Color::Hex(0xDCD3EE)).Moved({0, -0.05f, -3 + 4.0f * i});
                }
                for (const float side : {-1.0f, 1.0f}) {
                    road += mesh::Box({0.4f, 0.3f, 44}).Painted(kOrange).Moved({side * 4.9f, 0, 17});
                }
                return road;
            }),
        {}, kPaving);

    // Each tradition's own plants line the field, as on its nation's map.
    static const MaterialRef kTrees = NewMaterial({.gloss = 0.1f});
    Node& trees = scene.AddChild("Trees");
    for (const auto& [style, nation] : kStyleNations) {
        const auto index = static_cast<size_t>(style);
        yard.sceneries[index] = mesh::Show(trees, fmt::format("Trees{}", index),
                                           mesh::Cached(fmt::format("fight trees {}", index),
                                                        [nation = nation] { return Planting(nation); }),
                                           {}, kTrees)
                                    .node();
    }
}

Camera& BuildCamera(Node& scene) {
    Node& eye = scene.AddChild("MainCamera", kCameraAt);
    eye.LookAt(kCameraLooksAt);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 63;
    // The crowd stands at the bottom edge and the castle near the top: a tall phone shows the same fight larger, with
    // less grass beside the road, rather than bare road below the crowd.
    camera.heightKeptDownTo = 0;
    auto& environment = scene.AddChild("Light").Add<Environment>();
    environment.fogStart = 70;
    environment.fogEnd = 200;
    return camera;
}

// ---- The board.

MathNodeGenerator::Range ReadRange(const Data& entry, int least) {
    const std::vector<int> ends = entry.Ints(2);
    entry.Check(least <= ends[0] && ends[0] <= ends[1],
                fmt::format("must be a range from {} up, the lesser first", least));
    return {ends[0], ends[1]};
}

void ReadDeal(MathNodeGenerator& generator, const Data& board) {
    const auto plus = board["plusTens"].Items(kRows), multi = board["multi"].Items(kRows);
    for (size_t row = 0; row < kRows; ++row) {
        generator.plusTens.at(row) = ReadRange(plus[row], 1);
        generator.multi.at(row) = ReadRange(multi[row], 2);
    }
    generator.minusTens = ReadRange(board["minusTens"], 1);
    generator.bigMultiAbove = board["bigMultiAbove"].Int();
    generator.addOnlyAbove = board["addOnlyAbove"].Int();
    board["addOnlyAbove"].Check(generator.addOnlyAbove >= 0, "must be a count of units");
}

MathNodeManager& BuildBoard(Node& scene, const Data& tuning) {
    Node& root = scene.AddChild("MathNodeManager", {0, 0, kBoardZ});
    Node& arrows = scene.AddChild("IndicatorArrowManager");
    Node& walls = scene.AddChild("Walls", {0, 0, kBoardZ});
    auto& board = root.Add<MathNodeManager>();
    auto& arrowManager = arrows.Add<IndicatorArrowManager>();
    auto& generator = root.Add<MathNodeGenerator>();
    generator.mathNodeManager = board;
    generator.row0RandomPlusMultiRate = tuning["row0Weights"].Floats(2);
    generator.row2RandomPlusMultiRate = tuning["row2Weights"].Floats(2);
    ReadDeal(generator, tuning["board"]);
    board.mathNodeGenerator = generator;

    const float rowDepth = kBoardDepth / kRows, columnWidth = kBoardWidth / kColumns;
    for (int i = 0; i < kRows; ++i) {
        const float z = rowDepth / 2 - kBoardDepth / 2 + rowDepth * static_cast<float>(i);
        Node& rowNode = root.AddChild(fmt::format("Row{}", i), {0, 0, z});
        auto& row = rowNode.Add<RowMathNode>();
        for (int j = 0; j < kColumns; ++j) {
            const float x = columnWidth / 2 - kBoardWidth / 2 + columnWidth * static_cast<float>(j);
            row.mathNodes.emplace_back(BuildMathNode(rowNode, {x, 0, 0}));
        }
        board.rowMathNodes.emplace_back(row);
        arrowManager.indicatorArrows.emplace_back(BuildIndicatorArrow(arrows));
        for (int k = 0; k < kColumns - 1; ++k) {
            BuildWall(walls, {columnWidth - kBoardWidth / 2 + columnWidth * static_cast<float>(k), 0, z},
                      rowDepth * 0.55f);
        }
    }
    board.lastInvisibleMathNode = scene.AddChild("LastInvisibleMathNode", {0, 0, kLastMarkerZ});
    return board;
}

// ---- The sides.

fight::PlayerManager& BuildFriendly(Node& scene, const Data& tuning) {
    Node& root = scene.AddChild("PlayerManager");
    auto& player = root.Add<fight::PlayerManager>();
    Node& target = scene.AddChild("TargetOfFriendly");
    target.Add<TargetOfFriendly>().groupFriendlyMoveDuration = tuning["moveSeconds"].Float();
    player.targetOfFriendlyUnit = target;

    Node& label = scene.AddChild("FriendlyInforCanvas");
    auto& info = label.Add<FriendlyInforCanvas>();
    info.charNumberText = AddCountLabel(label, {}, Tone::Blue);
    auto bonus = kit::WorldCanvas(label, "BonusCanvas", {0, 0.9f, 0}, {200, 100});
    bonus->facesCamera = true;
    bonus->alwaysOnTop = true;
    info.bonusCharNumberText = kit::Label(bonus, "bonusCharNumberText", "+0", 70, 200).Colored(kYellow);
    info.bonusCharNumberText->node().SetActive(false);
    player.playerCanvas = label.Find("CountCanvas");

    Node& group = scene.AddChild("GroupFriendlyUnit");
    auto& friendly = group.Add<GroupFriendlyUnit>();
    friendly.unit = FriendlyUnitPrefab(tuning["unitPush"].Float());
    friendly.unitNumber = tuning["friendlyUnits"].Int();
    tuning["friendlyUnits"].Check(friendly.unitNumber >= 1, "must be at least 1");
    friendly.friendlyInforCanvas = info;
    info.follow = group;
    player.groupFriendlyUnit = friendly;
    return player;
}

EnemyManager& BuildEnemy(Node& scene, const Data& tuning) {
    Node& root = scene.AddChild("EnemyManager");
    auto& enemies = root.Add<EnemyManager>();
    Node& target = scene.AddChild("TargetOfEnemy", {0, 0, kEnemyZ});
    target.Add<TargetOfEnemy>();
    enemies.targetOfEnemyUnit = target;
    enemies.engagePos = scene.AddChild("EngagePos", {0, 0, kEngageZ});

    Node& group = scene.AddChild("GroupEnemyUnit", {0, 0, kEnemyZ});
    auto& enemy = group.Add<GroupEnemyUnit>();
    enemy.unit = EnemyUnitPrefab(tuning["unitPush"].Float());
    enemy.unitNumber = tuning["enemyTopUp"].Int();
    for (const Data& range : tuning["enemyRanges"].Items(10)) {
        const std::vector<int> bounds = range.Ints(2);
        range.Check(bounds[0] >= 1 && bounds[1] > bounds[0], "must be [min, max) with min at least 1");
        enemy.fist10LevelEnemyNumber.push_back({bounds[0], bounds[1]});
    }
    enemies.groupEnemyUnit = enemy;
    return enemies;
}

void BuildHeroes(Node& scene, const Data& tuning) {
    auto& heroes = scene.AddChild("HeroesManager").Add<HeroesManager>();
    heroes.heroKnight = KnightPrefab(tuning["knight"], kKnightSpawn);
    heroes.heroVader = VaderPrefab(tuning["vader"], kVaderSpawn);
    heroes.heroCannon = CannonPrefab(tuning["cannon"], kCannonSpawn);
}

void BuildTraps(Node& scene) {
    auto& traps = scene.AddChild("TrapManager").Add<TrapManager>();
    traps.trapList = TrapPrefabs();
    traps.trapPos = {0, 0, kTrapZ};
}

}  // namespace

void BuildFightScene(Node& scene) {
    const Data tuning = Tuning();
    // Both outlive the scenes; a fight reached by any road finds them.
    AddHeroesBuildManager(scene);
    ChooseMap::BuildNationManager(scene);
    BuildGround(scene);
    BuildCamera(scene);

    Node& systems = scene.AddChild("FightManager");
    auto& manager = systems.Add<FightManager>();
    manager.maxRoundNumber = tuning["maxRoundNumber"].Int();
    tuning["maxRoundNumber"].Check(manager.maxRoundNumber >= 1, "must be at least 1");
    manager.fightAudioSource = systems.Add<AudioSource>();
    manager.fightAudioSource->clip = AudioClip{"melee"};
    manager.fightAudioSource->loop = true;
    systems.Add<ControlManager>();

    auto& bonus = systems.Add<BonusGem>();
    bonus.lst_BonusGem = tuning["bonusGems"].Ints();
    tuning["bonusGems"].Check(bonus.lst_BonusGem.size() >= 7, "must hold at least seven rewards");

    Castle& castle = BuildCastle(scene, {0, 0, kCastleZ}, tuning["castleHealth"].Float());
    tuning["castleHealth"].Check(castle.maxHealth > 0, "must be above 0");
    MathNodeManager& board = BuildBoard(scene, tuning);
    BuildFriendly(scene, tuning);
    EnemyManager& enemies = BuildEnemy(scene, tuning);
    board.targetOfEnemy = enemies.targetOfEnemyUnit;
    BuildHeroes(scene, tuning);
    BuildTraps(scene);

    UIManager& ui = BuildFightUi(scene, tuning);
    BuildSceneLoader(scene);
    auto& hint = scene.AddChild("TutorialManager").Add<TutorialManager>();
    hint.timeToShowTutorial = tuning["hintSeconds"].Float();
    auto hand = kit::Hand(*ui.uITutorial, "handTurorial");
    hand.node().SetActive(false);
    hint.handTurorial = hand.node();

    // The count label, the board and both crowds are ready before the fight starts, or the enemy misses its first
    // regrouping and stays in the castle.
    manager.startOrder = 10;
}

}  // namespace throng
