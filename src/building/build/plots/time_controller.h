// The production widget over a built house: its stock of units, a slider, "7/10" and the send button. Once the
// tutorial is over it adds MaxLoad / MaxTime units a second, timed by the plot's persistent cooldown, stops at a full
// stock, and credits the time away when it comes back on. The land opens it (Part of every built plot) and empties
// it with a send.
#pragma once

#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/time/cool_down.h"

namespace throng {

struct DataBuildObject;

/// Open and Close switch the object that the component lies on.
class ObjectBase : public Component {
public:
    virtual void Open() { node().SetActive(true); }
    virtual void Close() { node().SetActive(false); }
};

class TimeController : public ObjectBase {
public:
    float timeCoolDown = 1;  ///< Seconds per production tick.
    Handle<CoolDown> coolDown;
    const DataBuildObject* databuild = nullptr;
    bool isNextSecen = false;
    Handle<ui::Slider> slider;
    Handle<ui::Button> btn_Click;
    Handle<ui::Text> txt_Value;
    Handle<Node> img_FramePercen, img_FrameTextMax;
    Handle<ui::Image> fill;  ///< Green while the ship takes units, grey once it is full.

    // Stored under the plot's name.
    float indexUnit() const;
    void indexUnit(float units) const;
    WallTime TimeOff() const;
    void TimeOff(WallTime moment) const;
    bool isCoolDowning() const;
    void isCoolDowning(bool running) const;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    void OnStartCoolDown();
    void OnCoolDownCompleted();
    void EnableCanvas();
    void SetvaludeSLider();
    void SetMaxValueSlider();
    void TweenSliderMax();
    /// Seconds since TimeOff; never negative, so a clock set back credits nothing.
    float GetTimeOff() const;
    /// Puts the widget and everything under it on the layer of `mask`.
    void FirstBuild(LayerMask mask);

private:
    void CatchUp();
    void PaintFill();
    bool ShipTakesUnits() const;
    std::string StockText() const;

    Tween pulse;
};

}  // namespace throng
