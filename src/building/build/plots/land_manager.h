// A plot of the island: its land, its house (or, until it is bought, its price), its production widget, its path
// and its walkers. A tap on a built plot sends its whole units to the ship; a tap on the plot on offer buys it, or
// opens the half-price gem offer. The plot also carries its steps of the build tutorial.
#pragma once

#include "building/build/plots/time_controller.h"
#include "engine/render/visuals.h"
#include "engine/ui/controls.h"

namespace throng {

class PathMove;
class UnitCtr;
class MeshRenderer;
class Animator;

/// The house, or the price of an unbuilt plot.
class SpawnHomeCtr : public ObjectBase {
public:
    DataBuildObject* databuild = nullptr;
    Handle<Node> Home;
    Handle<Node> canvas;  ///< The price of an unbuilt plot.
    Handle<ui::Text> txt_Value;
    Handle<ui::Image> img_Gem;
    Sprite Spr_GemOpen, Spr_GemClose;
    bool isWaitOpen = false;  ///< Offered for sale: the plot before it is built.
    Vec3 CamPos{0};
    Handle<Node> spr_HandBuild;
    Handle<Node> anim;  ///< The empty plot's stakes and sign, which bob until it is built.
    Handle<class LandManager> land;

    void OnlickOpenHome(int gems);
    void OnclickRewardOpenHome();
    void Callback(bool earned);
    void CheckDataList();
    void CheckDataCanvas();
    void CheckBtnBuild();
    void CheckValueCoin();
    void SetTextImageSpawnHome();
    void CheckSpriteTutorial();
    void SetAnimation();
    void TweenAnimHome();
    void FirstBuild(LayerMask mask);

private:
    /// What every route to a new house shares.
    void Build();
    const DataBuildObject* Prerequisite() const;
};

class LandManager : public Component {
public:
    Handle<PathMove> pathmove;
    Handle<UnitCtr> unitctr;
    Handle<TimeController> TimeCtr;
    Handle<SpawnHomeCtr> spawnhome;
    int number_Units = 0;
    int layerTutorial = 5, Curlayer = 6;
    MaterialRef Tutorialmaterial, Curmaterial;
    Handle<MeshRenderer> landMesh;
    Handle<Camera> cam;
    bool istrue = false;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Init();
    void _OnclickSliderSpawnUnit();
    void checkSpawnUnit();
    void _onclickDownLand();
    void TutorialBuild();
    void TutorialFirstMaxUnit();
    void CheckTutorial();
    void tutorialHandBack();
    void MoveLeftRight();
    Routine DelaySpawns(int units);
    void SetMaterial(const MaterialRef& material);

private:
    bool Built() const;
};

/// Unlocks the Knight and the hero shop once the plot "02" stands.
void OpenHeroShop(bool showPointer);

}  // namespace throng
